// The batch actions and relation lists on a full-size savegame, each beside its baseline.
//
//   qn_shell_bench     run on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise
//
// "Stupidity2" over every staff member against the same record writes issued directly: one
// positioned write per record, in the same order, with nothing else done. "List Staff" of the
// nation with the most staff, on the real main window until the staff page is drawn, against
// a list view over a string list model filled with as many names.
#include "bench/support/FullSaveGame.h"
#include "bench/support/GuiBenchMain.h"
#include "editors/qnNationFrame.h"
#include "editors/qnStaffFrame.h"
#include "platform/widgets/qnCodePage.h"
#include "platform/widgets/qnDialogs.h"
#include "shell/qnBatch.h"
#include "shell/qnMain.h"
#include "shell/qnRelations.h"
#include "store/qnCommon.h"
#include "store/qnNation.h"
#include "store/qnPreference.h"
#include "store/qnStaff.h"
#include "tests/support/StoreLists.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string SavePath;

// One record write: where it goes and what it writes.
struct TWrite {
    off_t Place;
    const void* Data;
    std::size_t Size;
};

template <class R> TWrite WriteOf(const TplReadTable<R>& table, std::int32_t i) {
    return {static_cast<off_t>(table.TableOffset) + static_cast<off_t>(i) * table.RecSize,
            &table.Records[static_cast<std::size_t>(i)], sizeof(R)};
}

// The writes of "Stupidity2", in its order: each staff record, then its player, non-player
// and preference records.
std::vector<TWrite> StaffWrites() {
    std::vector<TWrite> writes;
    for (std::int32_t i = 0; i < plStaffs->RecCount; ++i) {
        const TplStaff& staff = plStaffs->Records[static_cast<std::size_t>(i)];
        const std::int32_t player = staff.PlayerIdx, nonPlayer = staff.NonPlayerIdx,
                           preference = staff.PreferenceIdx;
        writes.push_back(WriteOf(*plStaffs, i));
        if (player != -1)
            writes.push_back(WriteOf(plStaffs->Players, player));
        if (nonPlayer != -1)
            writes.push_back(WriteOf(plStaffs->NonPlayers, nonPlayer));
        if (preference != -1)
            writes.push_back(WriteOf(*plPreferences, preference));
    }
    return writes;
}

void BM_StupidityTwo(benchmark::State& state) {
    for (auto _ : state)
        ResetStaffBirthDates();
    state.counters["records"] = static_cast<double>(StaffWrites().size());
}

void BM_DirectRecordWrites(benchmark::State& state) {
    const std::vector<TWrite> writes = StaffWrites();
    const int fd = ::open(SavePath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("cannot open the savegame");
        return;
    }
    for (auto _ : state)
        for (const TWrite& w : writes)
            benchmark::DoNotOptimize(::pwrite(fd, w.Data, w.Size, w.Place));
    ::close(fd);
    state.counters["records"] = static_cast<double>(writes.size());
}

// Answers the load command's file dialog with the full-size savegame; nothing else is asked.
class TBenchDialogs final : public qw::TDialogs {
public:
    void ShowMessage(const QString&) override {}
    bool Confirm(const QString&) override { return false; }
    void ShowError(const QString&) override {}
    std::optional<QString> OpenFile(const QString&, const QString&) override {
        return QString::fromStdString(SavePath);
    }
};

// The nation that most staff members have as their nation.
std::int32_t NationWithMostStaff() {
    std::vector<std::size_t> counts(static_cast<std::size_t>(plNations->RecCount));
    for (const TplStaff& s : plStaffs->Records) {
        const std::int32_t nation = s.Nation;
        if (nation >= 0 && nation < plNations->RecCount)
            ++counts[static_cast<std::size_t>(nation)];
    }
    return static_cast<std::int32_t>(std::max_element(counts.begin(), counts.end()) -
                                     counts.begin());
}

void BM_ListStaffOfNation(benchmark::State& state) {
    TBenchDialogs dialogs;
    qw::SetDialogs(&dialogs);
    TMainForm form;
    form.show();
    form.LoadItem()->trigger();
    if (!form.SaveGameLoaded()) {
        qw::SetDialogs(nullptr);
        state.SkipWithError("the savegame did not load");
        return;
    }
    // The generated savegame stores no staff counts; the button wants one above 0.
    const std::int32_t nation = NationWithMostStaff();
    plNations->Records[static_cast<std::size_t>(nation)].NumberOfStaff = 1;
    TNationFrame& nations = *form.NationFrame();
    nations.ClearItems();
    nations.AddItem(nation);
    nations.ShowItem(0);
    form.MainPageControl()->setCurrentWidget(form.SheetNation());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.MainPageControl()->setCurrentWidget(form.SheetNation());
        nations.btListStaff->click();
        QCoreApplication::processEvents();
    }
    state.counters["names"] = static_cast<double>(form.StaffFrame()->RecordIndexes().size());
    if (form.MainPageControl()->currentWidget() != form.SheetStaff())
        state.SkipWithError("the staff page is not in front");
    qw::SetDialogs(nullptr);
}

// The same names as texts, into a string list model shown by a list view of the page's list
// size.
void BM_StaffNamesModelFill(benchmark::State& state) {
    const std::vector<std::int32_t> staff =
        ReferringRecords(TRelation::StaffOfNation, NationWithMostStaff());
    if (plStaffs->DisplayNames.size() != plStaffs->Records.size())
        plStaffs->MakeDisplayNames();
    QWidget window;
    window.resize(684, 407);
    QListView view(&window);
    view.setGeometry(0, 0, 171, 345);
    view.setUniformItemSizes(true);
    QStringListModel model;
    view.setModel(&model);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(staff.size()));
        for (std::int32_t i : staff)
            texts.append(qw::RecordText(plStaffs->DisplayNames[static_cast<std::size_t>(i)]));
        model.setStringList(texts);
        QCoreApplication::processEvents();
    }
    state.counters["names"] = static_cast<double>(staff.size());
}

BENCHMARK(BM_StupidityTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectRecordWrites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListStaffOfNation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffNamesModelFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunGuiBenchmarks(
        argc, argv, "full.sav",
        [](const std::filesystem::path& path) {
            SavePath = path.string();
            bench_support::FullSaveGame().WriteTo(path);
        },
        [] { testing_support::LoadAllLists(); });
}
