// The editor page's list with every record of a 100,000-record table, against a plain
// QListView over a QStringListModel holding the same texts.
//
//   qn_editors_bench     run on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise
#include "bench/support/GuiBenchMain.h"
#include "editors/qnStadiumFrame.h"
#include "platform/widgets/qnCodePage.h"
#include "store/qnStadium.h"
#include "tests/support/SaveGameBuilder.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QStringListModel>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int RecordCount = 100000;

// A savegame whose stadium table holds RecordCount records with names of varied length.
void MakeSaveGame(const std::filesystem::path& path) {
    std::vector<TplStadium> stadiums(RecordCount);
    for (int i = 0; i < RecordCount; ++i) {
        TplStadium& s = stadiums[static_cast<std::size_t>(i)];
        s = TplStadium{};
        s.ID = i;
        testing_support::SetText(s.Name, "Stadion Miejski " + std::to_string(i * 7919 % 100003) +
                                             (i % 3 ? " Park" : " Arena Ludowa"));
        s.City = -1;
        s.Capacity = 1000 + i;
        s.NearbyStadium = -1;
    }
    testing_support::EmptySaveGame().Records(testing_support::SlotStadiums, stadiums).WriteTo(path);
}

// A list view of the editor page's list size over a string list model, on a shown window.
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
    }
};

// The list texts of every stadium, as the page shows them.
QStringList StadiumTexts() {
    QStringList texts;
    texts.reserve(RecordCount);
    for (const TplStadium& s : plStadiums->Records)
        texts.append(qw::RecordText(FixedBytes(s.Name)));
    return texts;
}

// View All on the stadiums page, until the list's first lines are laid out and drawn.
void BM_FrameViewAll(benchmark::State& state) {
    TStadiumFrame frame;
    frame.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        frame.btLoadAll->click();
        QCoreApplication::processEvents();
    }
    if (frame.ItemsList->model()->rowCount() != RecordCount)
        state.SkipWithError("the list does not hold every record");
}

// The texts built from the records, into a string list model, shown by a list view of the
// same size.
void BM_StringListFill(benchmark::State& state) {
    TPlainList list;
    QStringListModel& model = list.Model;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const QStringList texts = StadiumTexts();
        model.setStringList(texts);
        QCoreApplication::processEvents();
    }
    if (model.rowCount() != RecordCount)
        state.SkipWithError("the list does not hold every record");
}

// The same with the texts made beforehand: only the model's fill and the view's layout.
void BM_StringListFillPrebuilt(benchmark::State& state) {
    TPlainList list;
    QStringListModel& model = list.Model;
    const QStringList texts = StadiumTexts();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        model.setStringList(texts);
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_FrameViewAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringListFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringListFillPrebuilt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunGuiBenchmarks(argc, argv, "stadiums.sav", MakeSaveGame,
                                           [] { plStadiums->Load(); });
}
