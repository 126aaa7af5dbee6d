#pragma once
// main() of the benchmarks that need widgets: a QApplication on Qt's offscreen platform
// (unless QT_QPA_PLATFORM says otherwise), a savegame made and opened in a temporary folder,
// then the benchmarks named on the command line.
#include "store/qnCommon.h"
#include "tests/support/SaveGameBuilder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace bench_support {

// `make` writes the savegame at the path it is given; `load` reads the lists the benchmarks
// need once it is open.
template <class Make, class Load>
int RunGuiBenchmarks(int argc, char** argv, const char* fileName, Make make, Load load) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    testing_support::TempDir dir;
    const std::filesystem::path path = dir.File(fileName);
    make(path);
    OpenSaveGame(path.string());
    load();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeSaveGame();
    return 0;
}

} // namespace bench_support
