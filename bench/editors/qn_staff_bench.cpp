// The staff page on the full-size savegame (100,000 people, 70,000 of them players), each
// case beside its baseline:
//
//   View All           the page's View All, to the shown page    a QListView over a
//   QStringListModel
//                                                                 filled with the 100,000 display
//                                                                 names
//   name search        a search with about 1,000 hits, shown      a std::string_view::find loop
//   over the
//                                                                 display names, the hits into that
//                                                                 model
//   player filter      the filter with its first limits (70,000)  that model filled with 70,000
//   names File > Load        from the chosen file to the Staff page     the store's load of every
//   list and
//                      ready                                      MakeDisplayNames
//
//   qn_staff_bench     run on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise
#include "bench/support/FullSaveGame.h"
#include "bench/support/GuiBenchMain.h"
#include "editors/qnStaffFrame.h"
#include "platform/widgets/qnCodePage.h"
#include "platform/widgets/qnDialogs.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "shell/qnMain.h"
#include "store/qnStaff.h"
#include "tests/support/StoreLists.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QStringListModel>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string SavePath;
// A search text with about 1,000 hits among the display names, chosen at start.
std::string Needle;

// The staff page on a window of its own, filled as the load command fills it.
struct TShownPage {
    QWidget Window;
    TStaffFrame Page{&Window};

    TShownPage() {
        Window.resize(Page.size());
        Page.FillLookups();
        Window.show();
        QCoreApplication::processEvents();
    }
};

// A list view of the page's list size over a string list model, on a shown window.
struct TPlainList {
    QWidget Window;
    QListView View{&Window};
    QStringListModel Model;

    TPlainList() {
        Window.resize(684, 407);
        View.setGeometry(0, 0, 171, 345);
        View.setUniformItemSizes(true);
        View.setModel(&Model);
        Window.show();
        QCoreApplication::processEvents();
    }
    void Fill(const QStringList& texts) {
        Model.setStringList(texts);
        QCoreApplication::processEvents();
    }
};

QString Shown(const std::string& name) {
    return qw::RecordText(name);
}

QStringList AllNames() {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(plStaffs->DisplayNames.size()));
    for (const std::string& name : plStaffs->DisplayNames)
        texts.append(Shown(name));
    return texts;
}

// The names of the people the filter lists with its first limits: every player.
QStringList PlayerNames() {
    QStringList texts;
    for (std::size_t i = 0; i < plStaffs->Records.size(); ++i)
        if (plStaffs->Records[i].PlayerIdx >= 0)
            texts.append(Shown(plStaffs->DisplayNames[i]));
    return texts;
}

template <class Check> void Verify(benchmark::State& state, std::size_t lines, Check expected) {
    state.counters["lines"] = static_cast<double>(lines);
    if (!expected(lines))
        state.SkipWithError("unexpected number of lines");
}

// ---- View All ----

void BM_StaffViewAll(benchmark::State& state) {
    TShownPage shown;
    for (auto _ : state) {
        shown.Page.btLoadAll->click();
        QCoreApplication::processEvents();
    }
    Verify(state, shown.Page.RecordIndexes().size(), [](std::size_t n) { return n == 100000; });
}

void BM_AllNamesIntoStringListModel(benchmark::State& state) {
    TPlainList list;
    for (auto _ : state)
        list.Fill(AllNames());
    Verify(state, static_cast<std::size_t>(list.Model.rowCount()),
           [](std::size_t n) { return n == 100000; });
}

void BM_AllNamesIntoStringListModelPrebuilt(benchmark::State& state) {
    TPlainList list;
    const QStringList texts = AllNames();
    for (auto _ : state)
        list.Fill(texts);
}

// Showing another person of the list, as a click on a line does, to the painted page (no
// baseline: the figure shows what the page's show costs beside the list fills).
void BM_StaffShowLine(benchmark::State& state) {
    TShownPage shown;
    shown.Page.btLoadAll->click();
    QCoreApplication::processEvents();
    int line = 0;
    for (auto _ : state) {
        line = (line + 7919) % 100000;
        shown.Page.ShowItem(line);
        QCoreApplication::processEvents();
    }
}

// ---- Name search ----

void BM_StaffNameSearch(benchmark::State& state) {
    TShownPage shown;
    shown.Page.SearchEdit->setText(QString::fromStdString(Needle));
    for (auto _ : state) {
        shown.Page.SearchItems();
        QCoreApplication::processEvents();
    }
    Verify(state, shown.Page.RecordIndexes().size(), [](std::size_t n) { return n > 0; });
}

void BM_FindLoopIntoStringListModel(benchmark::State& state) {
    TPlainList list;
    for (auto _ : state) {
        QStringList hits;
        for (const std::string& name : plStaffs->DisplayNames)
            if (std::string_view(name).find(Needle) != std::string_view::npos)
                hits.append(Shown(name));
        list.Fill(hits);
    }
    Verify(state, static_cast<std::size_t>(list.Model.rowCount()),
           [](std::size_t n) { return n > 0; });
}

// ---- Player filter ----

void BM_StaffPlayerFilter(benchmark::State& state) {
    TShownPage shown;
    for (auto _ : state) {
        shown.Page.btSearch->click();
        QCoreApplication::processEvents();
    }
    Verify(state, shown.Page.RecordIndexes().size(), [](std::size_t n) { return n == 70000; });
}

void BM_PlayerNamesIntoStringListModel(benchmark::State& state) {
    TPlainList list;
    for (auto _ : state)
        list.Fill(PlayerNames());
    Verify(state, static_cast<std::size_t>(list.Model.rowCount()),
           [](std::size_t n) { return n == 70000; });
}

void BM_PlayerNamesIntoStringListModelPrebuilt(benchmark::State& state) {
    TPlainList list;
    const QStringList texts = PlayerNames();
    for (auto _ : state)
        list.Fill(texts);
}

// ---- File > Load ----

// Answers the file dialog with the savegame; no other box is expected.
class TChooseSaveGame : public qw::TDialogs {
public:
    int Boxes = 0;
    void ShowMessage(const QString&) override { ++Boxes; }
    bool Confirm(const QString&) override { return false; }
    void ShowError(const QString&) override { ++Boxes; }
    std::optional<QString> OpenFile(const QString&, const QString&) override {
        return QString::fromStdString(SavePath);
    }
};

void BM_FileLoadToStaffPage(benchmark::State& state) {
    TChooseSaveGame dialogs;
    qw::SetDialogs(&dialogs);
    bool ready = true;
    for (auto _ : state) {
        state.PauseTiming();
        bench_support::ReleaseAllLists();
        auto form = std::make_unique<TMainForm>();
        form->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        form->LoadItem()->trigger();
        QCoreApplication::processEvents();

        state.PauseTiming();
        ready = ready && form->MainPageControl()->isVisible() &&
                form->MainPageControl()->currentWidget() == form->SheetStaff();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    qw::SetDialogs(nullptr);
    if (!ready || dialogs.Boxes > 0)
        state.SkipWithError("the load did not end on the Staff page");
}

void BM_StoreLoadWithDisplayNames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench_support::ReleaseAllLists();
        state.ResumeTiming();
        OpenSaveGame(SavePath);
        testing_support::LoadAllLists();
        plStaffs->MakeDisplayNames();
        benchmark::DoNotOptimize(plStaffs->DisplayNames.data());
    }
}

BENCHMARK(BM_StaffViewAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllNamesIntoStringListModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllNamesIntoStringListModelPrebuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffShowLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffNameSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindLoopIntoStringListModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffPlayerFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerNamesIntoStringListModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerNamesIntoStringListModelPrebuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileLoadToStaffPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreLoadWithDisplayNames)->Unit(benchmark::kMillisecond);

// The two-syllable text whose hit count among the display names comes nearest to 1,000.
std::string ChooseNeedle() {
    static const char* syllables[] = {"ka", "ro",  "mi", "ne", "sto", "vi", "lan", "de",
                                      "ga", "bri", "ol", "tu", "che", "za", "pe",  "ry"};
    std::string best;
    long bestDistance = -1;
    for (const char* a : syllables)
        for (const char* b : syllables) {
            const std::string needle = std::string(a) + b;
            long hits = 0;
            for (const std::string& name : plStaffs->DisplayNames)
                hits += std::string_view(name).find(needle) != std::string_view::npos;
            const long distance = std::labs(hits - 1000);
            if (bestDistance < 0 || distance < bestDistance) {
                best = needle;
                bestDistance = distance;
            }
        }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    // The load command looks for the game in the registry: give it an empty prefix.
    testing_support::TempDir prefix;
    ::setenv("WINEPREFIX", prefix.Path().c_str(), 1);
    return bench_support::RunGuiBenchmarks(
        argc, argv, "full.sav",
        [](const std::filesystem::path& path) {
            SavePath = path.string();
            bench_support::FullSaveGame().WriteTo(path);
        },
        [] {
            testing_support::LoadAllLists();
            plStaffs->MakeDisplayNames();
            Needle = ChooseNeedle();
            std::fprintf(stderr, "search text \"%s\"\n", Needle.c_str());
        });
}
