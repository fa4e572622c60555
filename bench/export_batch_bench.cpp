// `tubulao export` of 10 000 project files, on one thread and on two, against the bare work the engine
// alone does on one thread for the same files: read the bytes, take the eighteen texts, solve, scan.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "bench/project_files.h"
#include "bench/ratio_reporter.h"
#include "cli/command_forms.h"
#include "document/project/project_fields.h"
#include "engine/caisson.h"
#include "engine/profiles.h"

namespace {

// main writes the project files and fills the two globals before any benchmark runs; both
// benchmarks then go through the same paths, so their times compare like for like. ExportBatch
// takes the whole command, while BareEngine calls the solver directly. RunWithRatios finds the
// times by benchmark name and prints the ratios.
constexpr int kFiles = 10000;

QStringList g_paths;
QString g_output;

void ExportBatch(benchmark::State& st) {
    // Built once outside the timed loop; every iteration is given the same output path.
    QStringList words = {QStringLiteral("export")};
    words += g_paths;
    words += {QStringLiteral("-o"), g_output};
    CommandEnvironment environment;
    environment.threads = unsigned(st.range(0));
    for (auto _ : st) {
        if (RunCommandForm(words, environment) != 0) {
            st.SkipWithError("the export failed");
        }
    }
}
// Arg and UseRealTime shape the reported names, such as "ExportBatch/2/real_time", which main
// repeats. A name that doesn't match makes its ratio silently vanish.
BENCHMARK(ExportBatch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The physical limit on one thread: each file's bytes read, its eighteen input lines handed to the
// solver, the three scans of the largest magnitudes.
void BareEngine(benchmark::State& st) {
    // Converted before timing starts, so the limit doesn't pay for it.
    std::vector<std::string> paths;
    for (const QString& path : g_paths) {
        paths.push_back(path.toStdString());
    }
    for (auto _ : st) {
        for (const std::string& path : paths) {
            char bytes[4096];
            std::FILE* file = std::fopen(path.c_str(), "rb");
            const std::size_t size = std::fread(bytes, 1, sizeof bytes, file);
            std::fclose(file);

            std::array<std::string, kProjectFieldCount> lines;
            std::size_t line = 0;
            for (std::size_t i = 0; i < size && line < lines.size(); ++i) {
                // A line feed moves to the next field and a carriage return is dropped, so both
                // line endings give the same texts.
                if (bytes[i] == '\n') {
                    ++line;
                } else if (bytes[i] != '\r') {
                    lines[line] += bytes[i];
                }
            }
            std::array<std::string, 18> texts;
            for (std::size_t k = 0; k < texts.size(); ++k) {
                // The solver's order differs from the file's: 2500 is the file's ninth line but
                // the solver's fifth text.
                texts[k] = std::move(lines[std::size_t(kInputLines[k])]);
            }
            CaissonState state{};
            if (!SolveCaisson(texts, ',', state)) {
                st.SkipWithError("a project did not solve");
            }
            for (Profile profile : {Profile::Moment, Profile::Shear, Profile::Stress}) {
                // Without DoNotOptimize the unused scan results could let the compiler drop the
                // work.
                benchmark::DoNotOptimize(ScanMaxAbs(state, profile, 1000));
            }
        }
    }
}
BENCHMARK(BareEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Must outlive the benchmarks: its destructor removes the folder with the projects and the
    // export.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return 1;
    }
    g_paths = WriteProjectFiles(folder.path(), kFiles);
    g_output = folder.filePath(QStringLiteral("export.csv"));
    const std::string oneThread = "export of 10000 files on one thread / bare engine on one thread";
    // With 300 ms bare, one thread may take 600 ms, and two threads then at most 375 ms (600 /
    // 1.6).
    return RunWithRatios(argc, argv, {{oneThread, "ExportBatch/1/real_time", "BareEngine/real_time", 2.0}},
                         {{"export of 10000 files, one thread / two threads", "ExportBatch/1/real_time",
                           "ExportBatch/2/real_time", 1.6}},
                         {{oneThread, "ExportBatch/1/real_time", "BareEngine/real_time", 2.0}});
}
