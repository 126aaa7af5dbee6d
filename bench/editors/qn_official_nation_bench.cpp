// The officials and nations pages on a full-size savegame with a large official table: the
// one-time fill of the officials' pickers (every city and nation), a search and View All,
// whose list texts are joined from two name tables per record, and the show of a nation.
//
//   qn_official_nation_bench     run on Qt's offscreen platform unless QT_QPA_PLATFORM says
//   otherwise
#include "bench/support/FullSaveGame.h"
#include "bench/support/GuiBenchMain.h"
#include "editors/qnNationFrame.h"
#include "editors/qnOfficialFrame.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnDialogs.h"
#include "store/qnCity.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnStadium.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// Answers every box at once, so that a search without hits does not wait on its message.
class TSilentDialogs final : public qw::TDialogs {
public:
    TSilentDialogs() { qw::SetDialogs(this); }
    ~TSilentDialogs() override { qw::SetDialogs(nullptr); }
    void ShowMessage(const QString&) override {}
    bool Confirm(const QString&) override { return false; }
    void ShowError(const QString&) override {}
    std::optional<QString> OpenFile(const QString&, const QString&) override { return {}; }
};

// A hundred times the game's own official count, so that the per-record text shows.
constexpr int Officials = 50000;

void BM_OfficialFillLookups(benchmark::State& state) {
    for (auto _ : state) {
        TOfficialFrame frame;
        frame.FillLookups();
        benchmark::DoNotOptimize(frame.edCity->count());
    }
}

// A search text that every official's list text holds (the blank between the names), so
// that every record is joined, tested and listed.
void BM_OfficialSearchEveryRecord(benchmark::State& state) {
    TSilentDialogs boxes;
    TOfficialFrame frame;
    frame.FillLookups();
    frame.show();
    frame.SearchEdit->setText(QStringLiteral(" "));
    for (auto _ : state) {
        frame.SearchItems();
        QCoreApplication::processEvents();
    }
    if (frame.ItemsList->model()->rowCount() != Officials)
        state.SkipWithError("the search did not list every official");
}

// A search that finds nothing: the join and the test alone.
void BM_OfficialSearchNoHit(benchmark::State& state) {
    TSilentDialogs boxes;
    TOfficialFrame frame;
    frame.FillLookups();
    frame.SearchEdit->setText(QStringLiteral("#no such name#"));
    for (auto _ : state)
        frame.SearchItems();
}

void BM_OfficialViewAll(benchmark::State& state) {
    TOfficialFrame frame;
    frame.FillLookups();
    frame.show();
    for (auto _ : state) {
        frame.btLoadAll->click();
        QCoreApplication::processEvents();
    }
}

// Every nation shown once after View All, as a user stepping down the list.
void BM_NationShowEach(benchmark::State& state) {
    TNationFrame frame;
    frame.FillLookups();
    frame.btLoadAll->click();
    const int lines = frame.ItemsList->model()->rowCount();
    for (auto _ : state)
        for (int i = 0; i < lines; ++i)
            frame.ShowItem(i);
    state.SetItemsProcessed(state.iterations() * lines);
}

BENCHMARK(BM_OfficialFillLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfficialSearchEveryRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfficialSearchNoHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfficialViewAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NationShowEach)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunGuiBenchmarks(
        argc, argv, "officials.sav",
        [](const std::filesystem::path& path) {
            bench_support::FullSize size;
            size.Officials = Officials;
            bench_support::FullSaveGame(size).WriteTo(path);
        },
        [] {
            plContinents->Load();
            plOfficials->Load();
            plNames->Load();
            plCities->Load();
            plNations->Load();
            plStadiums->Load();
        });
}
