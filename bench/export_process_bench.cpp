// `tubulao export` of one project, the whole process from start to exit, against a bare QCoreApplication
// program that only reads the same file: what the command line pays beyond starting Qt and reading.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

#include "bench/project_files.h"
#include "bench/ratio_reporter.h"

extern char** environ;

namespace {

std::string g_project;

// Runs the program to its end with standard output thrown away; a failed run stops the benchmark.
void RunToEnd(benchmark::State& st, std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        st.SkipWithError("the program did not run to a clean end");
    }
    posix_spawn_file_actions_destroy(&actions);
}

void ExportOneFile(benchmark::State& st) {
    for (auto _ : st) {
        RunToEnd(st, {TUBULAO_BINARY, "export", g_project});
    }
}
BENCHMARK(ExportOneFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BareReadOneFile(benchmark::State& st) {
    for (auto _ : st) {
        RunToEnd(st, {BARE_READER_BINARY, g_project});
    }
}
BENCHMARK(BareReadOneFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return 1;
    }
    g_project = WriteProjectFiles(folder.path(), 1).first().toStdString();
    return RunWithRatios(argc, argv,
                         {{"export of one file, whole process / bare QCoreApplication reading it",
                           "ExportOneFile/real_time", "BareReadOneFile/real_time", 1.5}});
}
