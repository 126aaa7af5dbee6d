// The first show of the pages whose pickers hold a whole table, on the full-size savegame
// (argument 1) and on one with ten times every count (argument 10: 40,000 cities, 2,500
// nations). Each iteration builds a fresh page, fills its pickers and shows it untimed; the
// time is what the user waits for:
//
//   BM_OfficialFirstViewAll  the officials page's first View All, to the painted page with
//                            its city and nation pickers
//   BM_StaffFirstStaffTab    after the staff page's View All, the first turn to its Staff
//                            tab, to the painted tab with its two nation pickers
//
// The pickers are shown at the widths the pages give them: neither figure may grow with the
// number of items as the tables do.
//
//   qn_picker_bench     run on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise
#include "bench/support/FullSaveGame.h"
#include "bench/support/GuiBenchMain.h"
#include "editors/qnOfficialFrame.h"
#include "editors/qnStaffFrame.h"
#include "platform/widgets/qnComboBox.h"
#include "store/qnCity.h"
#include "store/qnNation.h"
#include "tests/support/StoreLists.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The savegame of each size and the size whose lists are loaded.
std::string FullPath, TenfoldPath;
int LoadedScale = 1;

void UseScale(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    if (scale != LoadedScale) {
        bench_support::ReleaseAllLists();
        OpenSaveGame(scale == 1 ? FullPath : TenfoldPath);
        testing_support::LoadAllLists();
        LoadedScale = scale;
    }
    state.counters["cities"] = static_cast<double>(plCities->Records.size());
    state.counters["nations"] = static_cast<double>(plNations->Records.size());
}

// A page on a window of its own, its pickers filled as the load command fills them, shown.
template <class Page> struct TShownPage {
    QWidget Window;
    Page Frame{&Window};

    TShownPage() {
        Window.resize(Frame.size());
        Frame.FillLookups();
        Window.show();
        QCoreApplication::processEvents();
    }
};

void BM_OfficialFirstViewAll(benchmark::State& state) {
    UseScale(state);
    bool shown = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<TShownPage<TOfficialFrame>>();
        state.ResumeTiming();

        page->Frame.btLoadAll->click();
        QCoreApplication::processEvents();

        state.PauseTiming();
        shown = shown && page->Frame.edCity->isVisible();
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!shown)
        state.SkipWithError("View All did not show the city picker");
}

void BM_StaffFirstStaffTab(benchmark::State& state) {
    UseScale(state);
    bool shown = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<TShownPage<TStaffFrame>>();
        page->Frame.btLoadAll->click();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        page->Frame.StaffPages->setCurrentWidget(page->Frame.StaffSheet);
        QCoreApplication::processEvents();

        state.PauseTiming();
        shown = shown && page->Frame.edNation->isVisible();
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!shown)
        state.SkipWithError("the Staff tab did not show the nation picker");
}

BENCHMARK(BM_OfficialFirstViewAll)->Arg(1)->Arg(10)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffFirstStaffTab)->Arg(1)->Arg(10)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunGuiBenchmarks(
        argc, argv, "full.sav",
        [](const std::filesystem::path& path) {
            FullPath = path.string();
            TenfoldPath = (path.parent_path() / "tenfold.sav").string();
            bench_support::FullSaveGame().WriteTo(FullPath);
            bench_support::FullSaveGame(bench_support::FullSize{}.Times(10)).WriteTo(TenfoldPath);
        },
        [] { testing_support::LoadAllLists(); });
}
