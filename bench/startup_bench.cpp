// The windows' start-up, measured from the outside: the built program started with its window module,
// to the first paint of its maximised main window, against a bare Qt Widgets program that paints one
// maximised window and, the honest limit, a bare Qt program of the data window's kinds of widgets and
// texts (bare_form), which the program is held to: 1,2 × its time and 1,3 × its memory. Both run on an X
// server of their own (Xvfb, 1366 × 768, started once before the measures), or on the offscreen platform
// where Xvfb is missing, with first_paint_probe preloaded, which ends each right after that first paint (and
// answers the start-up warning box before it): nothing in the program changes for the measure. Wall time per
// start, and the peak memory of the child as the kernel counts it.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"

extern char** environ;

namespace {

std::map<std::string, long> g_peakKiB;  // the smallest peak of each program over its runs
std::string g_display;                  // ":N" of the Xvfb server, empty on the offscreen platform

// Starts Xvfb on a free display, which it tells through a pipe once it accepts clients.
pid_t StartXvfb() {
    int ready[2];
    if (pipe(ready) != 0) {
        return -1;
    }
    const std::string fd = std::to_string(ready[1]);
    const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                          "1366x768x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool started =
        posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    // The number comes with a line feed, perhaps in a write of its own: read up to it, or Xvfb finds its
    // pipe closed and stops.
    std::string number;
    char c = 0;
    while (started && read(ready[0], &c, 1) == 1 && c != '\n') {
        number.push_back(c);
    }
    close(ready[0]);
    if (number.empty()) {
        if (started) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return -1;
    }
    g_display = ":" + number;
    return pid;
}

// Starts the program with the probe preloaded and waits for it; false when it did not end cleanly.
bool StartToFirstPaint(const char* program, long& peakKiB) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (text.rfind("LD_PRELOAD=", 0) != 0 && text.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            text.rfind("DISPLAY=", 0) != 0 && text.rfind("WAYLAND_DISPLAY=", 0) != 0) {
            environment.push_back(text);
        }
    }
    environment.push_back(std::string("LD_PRELOAD=") + FIRST_PAINT_PROBE);
    if (g_display.empty()) {
        environment.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("DISPLAY=" + g_display);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string name(program);
    char* argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) {
        return false;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return false;
    }
    peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& st, const char* program) {
    long smallest = 0;
    for (auto _ : st) {
        long peak = 0;
        if (!StartToFirstPaint(program, peak)) {
            st.SkipWithError("the program did not reach its first paint");
            return;
        }
        smallest = smallest == 0 ? peak : std::min(smallest, peak);
    }
    st.counters["peak_MiB"] = double(smallest) / 1024;
    long& kept = g_peakKiB[program];
    kept = kept == 0 ? smallest : std::min(kept, smallest);
}

void WindowsStartUp(benchmark::State& st) {
    Measure(st, TUBULAO_BINARY);
}
BENCHMARK(WindowsStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareWindowStartUp(benchmark::State& st) {
    Measure(st, BARE_WINDOW_BINARY);
}
BENCHMARK(BareWindowStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareFormStartUp(benchmark::State& st) {
    Measure(st, BARE_FORM_BINARY);
}
BENCHMARK(BareFormStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const pid_t xvfb = StartXvfb();
    std::printf("platform: %s\n", g_display.empty() ? "offscreen (no Xvfb)" : ("Xvfb " + g_display).c_str());
    const int status =
        RunWithRatios(argc, argv,
                      {{"windows' start-up to the first paint / bare Qt Widgets window",
                        "WindowsStartUp/real_time", "BareWindowStartUp/real_time", 1.2},
                       {"windows' start-up to the first paint / bare Qt form of the same widgets",
                        "WindowsStartUp/real_time", "BareFormStartUp/real_time", 1.2}});
    const long program = g_peakKiB[TUBULAO_BINARY];
    for (const auto& [name, binary] : {std::pair{"bare Qt Widgets window", BARE_WINDOW_BINARY},
                                       std::pair{"bare Qt form of the same widgets", BARE_FORM_BINARY}}) {
        const long bare = g_peakKiB[binary];
        if (program > 0 && bare > 0) {
            const double ratio = double(program) / bare;
            std::printf(
                "RATIO windows' peak memory at the first paint / %s (%.1f / %.1f MiB): "
                "%.2f (target at most 1.3) %s\n",
                name, program / 1024.0, bare / 1024.0, ratio, ratio <= 1.3 ? "ok" : "ABOVE TARGET");
        }
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return status;
}
