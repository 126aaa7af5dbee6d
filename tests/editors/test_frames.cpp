// What every editor page does alike: search, View All, the list, Save and the numeric fields.
#include "platform/runtime/RtlErrors.h"
#include "tests/editors/PageTraits.h"

#include "platform/widgets/qnCodePage.h"
#include "platform/widgets/qnComboBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>

#include <functional>
#include <utility>

namespace testing_support {
namespace {

using AllPages = ::testing::Types<ContinentPage, OfficialPage, CityPage, NationPage, StadiumPage,
                                  ClubCompPage, ClubPage, StaffPage>;
// Runs the same checks on eight editor pages and then tests the shared frame on the continents
// page. The typed tests take what differs between pages from TypeParam: the record type, its
// table, one numeric field, the texts to type and the expected messages. Each test opens a small
// table, works the page's controls and compares the list, the panel, the message boxes and often
// the file's bytes. Members of the fixture are reached through this-> because its base class
// depends on the template parameter. Small subclasses near the end add a failing show and an
// editable picker.
TYPED_TEST_SUITE(PageTest, AllPages);

// "Łódź" in the savegame's code page (Windows-1250).
const std::string Lodz = "\xA3\xF3"
                         "d\x9F";

// Hits are positions in the table in the order the list must have; an empty list means that the
// page reports no hit.
struct SearchCase {
    const char* Text;
    std::vector<std::int32_t> Hits;
};

TYPED_TEST(PageTest, SearchListsTheHitsInTableOrderOrShowsTheFramesMessage) {
    const std::vector<std::string> names = {"Beta",     "Alpha",     "alpha",
                                            "Alphabet", "New Alpha", Lodz};
    this->OpenWith(names);
    auto& page = *this->Editor;
    // Case and spaces count: "Alpha" finds 1, 3 and 4 but not "alpha" at 2, " Alpha" fits only
    // "New Alpha", and "Alpha  " fits nothing. "ó" finds the name stored as Windows-1250 bytes,
    // and "日本", which that code page cannot hold, simply has no hit. The repeated "Alpha" at the
    // end must bring back the list after the misses.
    const std::vector<SearchCase> cases = {
        {"Alpha", {1, 3, 4}}, {" Alpha", {4}}, {"alpha", {2}},       {"Łódź", {5}},
        {"Gamma", {}},        {"", {}},        {"ALPHA", {}},        {"Alpha  ", {}},
        {"日本", {}},         {"ó", {5}},      {"Alpha", {1, 3, 4}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string("search text \"") + c.Text + "\"");
        this->Boxes.Clear();
        Search(page, QString::fromUtf8(c.Text));
        EXPECT_EQ(page.RecordIndexes(), c.Hits);
        ASSERT_EQ(LineCount(page), static_cast<int>(c.Hits.size()));
        if (c.Hits.empty()) {
            EXPECT_EQ(this->Boxes.Messages, QStringList{TypeParam::NoHit()});
            EXPECT_TRUE(this->Boxes.Errors.isEmpty());
            EXPECT_TRUE(Hidden(page));
            // The checks below read the first hit, which does not exist here.
            continue;
        }
        EXPECT_TRUE(this->Boxes.All().isEmpty());
        std::vector<QString> expected;
        // The stored bytes are decoded before the comparison, as the list shows text and not the
        // code page's bytes.
        for (std::int32_t hit : c.Hits)
            expected.push_back(ListLine<TypeParam>(qw::RecordText(names[hit])));
        EXPECT_EQ(Lines(page), expected);
        EXPECT_EQ(page.edId->text(), QString::number(c.Hits.front()));
        EXPECT_TRUE(Shows(page));
        // The first hit is on the panel although no line is selected, so the selection does not
        // tell which record is shown.
        EXPECT_TRUE(page.ItemsList->selectionModel()->selectedIndexes().isEmpty());
    }
}

TYPED_TEST(PageTest, EnterRunsOneSearchAndOtherKeysNone) {
    this->OpenWith({"Alpha"});
    auto& page = *this->Editor;
    QTest::keyClicks(page.SearchEdit, QStringLiteral("Gamma"));
    // Typing by itself must not search, or "Gamma" would already have brought up a message.
    EXPECT_TRUE(this->Boxes.All().isEmpty());
    // Qt reports the keypad's Enter and the main Return as different keys. Each must search
    // exactly once, so two presses give two messages.
    QTest::keyClick(page.SearchEdit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(page.SearchEdit, Qt::Key_Return);
    EXPECT_EQ(this->Boxes.Messages, QStringList({TypeParam::NoHit(), TypeParam::NoHit()}));
    EXPECT_TRUE(this->Boxes.Errors.isEmpty());
    EXPECT_EQ(page.SearchEdit->text(), QStringLiteral("Gamma"));
}

TYPED_TEST(PageTest, ViewAllListsEveryRecordAndShowsTheFirst) {
    this->OpenWith({"Gamma", "Alpha", "Beta"});
    auto& page = *this->Editor;
    // Leaves a single line in the list, so the View All that follows must replace the lines and
    // not add to them. The names are not in alphabetical order, which shows that the table's order
    // is kept.
    Search(page, QStringLiteral("Beta"));
    Click(page.btLoadAll);
    EXPECT_EQ(page.RecordIndexes(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Lines(page),
              (std::vector<QString>{ListLine<TypeParam>("Gamma"), ListLine<TypeParam>("Alpha"),
                                    ListLine<TypeParam>("Beta")}));
    EXPECT_EQ(page.edId->text(), QStringLiteral("0"));
    EXPECT_TRUE(Shows(page));
    EXPECT_TRUE(this->Boxes.All().isEmpty());
}

TYPED_TEST(PageTest, ViewAllOnAnEmptyTableIsASearchWithoutHits) {
    this->OpenWith({});
    auto& page = *this->Editor;
    // An empty table is not an error: the page gives its usual message for no hit and keeps the
    // panels hidden.
    Click(page.btLoadAll);
    EXPECT_EQ(this->Boxes.Messages, QStringList{TypeParam::NoHit()});
    EXPECT_TRUE(this->Boxes.Errors.isEmpty());
    EXPECT_EQ(LineCount(page), 0);
    EXPECT_TRUE(Hidden(page));
}

TYPED_TEST(PageTest, ClickingOrMovingToALineShowsItsRecord) {
    this->OpenWith({"Gamma", "Alpha", "Beta", "Delta"});
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ClickLine(page, 0);
    EXPECT_EQ(page.edId->text(), QStringLiteral("0"));
    ClickLine(page, 2);
    EXPECT_EQ(page.edId->text(), QStringLiteral("2"));
    QTest::keyClick(page.ItemsList, Qt::Key_Down);
    EXPECT_EQ(page.edId->text(), QStringLiteral("3"));
    ClickLine(page, 1);
    EXPECT_EQ(page.edId->text(), QStringLiteral("1"));
    EXPECT_EQ(LineCount(page), 4);
    EXPECT_TRUE(this->Boxes.All().isEmpty());
}

// The line at the top of the list's view.
int TopLine(const TVirtualFrame& page) {
    QCoreApplication::processEvents(); // lets the view lay out its lines
    // The point lies just inside the view's corner. Where no line is found there, the row is -1,
    // which no check below accepts.
    return page.ItemsList->indexAt(QPoint(2, 2)).row();
}

// A list scrolled to its end and then filled anew shows its first line at the top, as a freshly
// filled list does, with no line highlighted: the record on the panel is then in sight.
TYPED_TEST(PageTest, ARefillShowsTheListFromItsFirstLine) {
    std::vector<std::string> names;
    // Ninety lines have to be more than the view can show, or End would not scroll; the assertions
    // in the loop make sure of it.
    for (int i = 0; i < 90; ++i)
        names.push_back("Name " + std::to_string(i));
    this->OpenWith(names);
    auto& page = *this->Editor;
    ShowActive(page);
    const std::pair<const char*, std::function<void()>> refills[] = {
        {"View All", [&] { Click(page.btLoadAll); }},
        {"search", [&] { Search(page, QStringLiteral("Name")); }},
        // As a relation list fills its target page, with more lines than the list shows.
        {"relation list",
         [&] {
             // Declared first in the lambda, this object lasts until the lambda returns and so
             // spans the clearing, the filling and the show.
             const TVirtualFrame::TRefill refill(page);
             page.ClearItems();
             {
                 // The inner block ends the batch before ShowItem runs, so the show comes after
                 // the filling is complete.
                 const TVirtualFrame::TFillBatch batch(page);
                 for (std::int32_t i = 0; i < 60; ++i)
                     page.AddItem(i);
             }
             page.ShowItem(0);
         }},
    };
    for (const auto& [name, refill] : refills) {
        SCOPED_TRACE(name);
        // Each way of refilling starts from the full list of ninety, whatever the one before it
        // left.
        Click(page.btLoadAll);
        page.ItemsList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.ItemsList, Qt::Key_End);
        // Without a list that is really scrolled down, the checks after the refill would pass
        // without testing anything.
        ASSERT_GT(TopLine(page), 50);
        ASSERT_GT(page.ItemsList->verticalScrollBar()->value(), 0);
        refill();
        EXPECT_EQ(TopLine(page), 0);
        EXPECT_EQ(page.ItemsList->verticalScrollBar()->value(), 0);
        EXPECT_EQ(page.RecordIndexes().front(), 0);
        // No line may stay current either, since the old current line could belong to another
        // record after the refill.
        EXPECT_FALSE(page.ItemsList->currentIndex().isValid());
        EXPECT_TRUE(page.ItemsList->selectionModel()->selectedIndexes().isEmpty());
    }
    EXPECT_TRUE(this->Boxes.All().isEmpty());
}

// A line too long for the list is cut at the list's edge on every page, whether it is the first
// line (the one the view may size the others by) or a later one: the list never scrolls sideways.
TYPED_TEST(PageTest, ALineTooLongForTheListIsCutAtItsEdge) {
    const std::string wide(25, 'W');
    this->OpenWith({wide, "Al", wide});
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    QCoreApplication::processEvents();
    const int width = page.ItemsList->viewport()->width();
    // The text must be wider than the view, or nothing would need cutting and the test would prove
    // nothing.
    ASSERT_GT(page.ItemsList->fontMetrics().horizontalAdvance(page.LineText(0)), width);
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        const QRect rect = page.ItemsList->visualRect(page.ItemsList->model()->index(line, 0));
        // QRect's right edge is left plus width minus one, so a line that exactly fills the view
        // ends one pixel before its width.
        EXPECT_LE(rect.right(), width);
        EXPECT_GT(rect.height(), 0);
    }
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(page.ItemsList->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(page.ItemsList->textElideMode(), Qt::ElideRight);
}

TYPED_TEST(PageTest, SaveWritesTheShownRecordAndNothingElse) {
    this->OpenWith({"Gamma", "Alpha", "Beta"});
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ClickLine(page, 1);
    TypeInto(TypeParam::Number(page), QString::fromLatin1(TypeParam::TypedInside));
    // Taken after the typing, so the difference to the later bytes is the work of the Save alone.
    const Bytes before = this->FileBytes();
    Click(page.btUpdate);
    const Bytes after = this->FileBytes();

    const std::size_t place = this->Place(1);
    const std::size_t size = sizeof(typename TypeParam::Record);
    ExpectOnlyChanged(before, after, place, size);
    // The expected record is the stored one with a single field replaced; the fields the user did
    // not touch must be written back byte for byte.
    typename TypeParam::Record expected = this->Stored[1];
    TypeParam::Store(expected, TypeParam::TypedInsideValue);
    EXPECT_EQ(Slice(after, place, size), BytesOf(expected));
    EXPECT_TRUE(this->Boxes.All().isEmpty());
    EXPECT_EQ(page.edId->text(), QStringLiteral("1"));
    EXPECT_EQ(LineCount(page), 3);
    EXPECT_TRUE(Shows(page));
}

// Damaged data: IDs that name another record, a record past the table, or none at all.
TYPED_TEST(PageTest, SaveWritesTheShownRecordAtItsOwnPositionWhateverItsID) {
    this->OpenWith({"Gamma", "Alpha", "Beta", "Delta"});
    auto& page = *this->Editor;
    ShowActive(page);
    // Record 0 claims to be 3, record 1 claims to be 0, record 2 names a place past the table and
    // record 3 a negative one. A Save that went by the ID would write record 1 over record 0.
    const std::vector<std::int32_t> ids = {3, 0, 1000, -1};
    for (std::size_t i = 0; i < ids.size(); ++i)
        this->Stored[i].ID = ids[i];
    // The changed records have to be handed over and opened again before View All, as the page was
    // first opened with the undamaged ones.
    this->Game.Records(TypeParam::Slot, this->Stored);
    this->Open();
    Click(page.btLoadAll);
    const std::size_t size = sizeof(typename TypeParam::Record);
    for (int line : {1, 2, 3, 0}) {
        SCOPED_TRACE(line);
        ClickLine(page, line);
        TypeInto(TypeParam::Number(page), QString::fromLatin1(TypeParam::TypedInside));
        const Bytes before = this->FileBytes();
        Click(page.btUpdate);
        const Bytes after = this->FileBytes();
        ExpectOnlyChanged(before, after, this->Place(line), size);
        // Looked up by the line, which after View All is the position in the table, and not by the
        // damaged ID.
        typename TypeParam::Record expected = this->Stored[static_cast<std::size_t>(line)];
        TypeParam::Store(expected, TypeParam::TypedInsideValue);
        EXPECT_EQ(Slice(after, this->Place(line), size), BytesOf(expected));
    }
    EXPECT_TRUE(this->Boxes.All().isEmpty());
}

// A value typed and saved without leaving the field: the user's Tab into the list keeps it,
// and a press of Save that moves no focus (as a screen reader sends it) stores it.
TYPED_TEST(PageTest, TypedValueSurvivesTabIntoTheListAndIsSavedWithoutLeaving) {
    this->OpenWith({"Gamma", "Alpha"});
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll); // no line is current: the focus entering the list makes one
    qw::TRxCalcEdit* edit = TypeParam::Number(page);
    TypeInto(edit, QString::fromLatin1(TypeParam::TypedInside));
    page.ItemsList->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), page.ItemsList);
    EXPECT_EQ(page.edId->text(), QStringLiteral("0"));
    EXPECT_EQ(edit->Value(), TypeParam::TypedInsideValue);

    ClickLine(page, 1);
    TypeInto(edit, QString::fromLatin1(TypeParam::TypedInside));
    // The edit keeps the focus, so nothing that runs on leaving a field has happened yet. Save has
    // to take up the typed text itself.
    PressWithoutFocus(page.btUpdate);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    typename TypeParam::Record expected = this->Stored[1];
    TypeParam::Store(expected, TypeParam::TypedInsideValue);
    const std::size_t size = sizeof(typename TypeParam::Record);
    EXPECT_EQ(Slice(this->FileBytes(), this->Place(1), size), BytesOf(expected));
    EXPECT_TRUE(this->Boxes.All().isEmpty());
}

TYPED_TEST(PageTest, AStoredValueOutsideTheRangeIsShownAndSavedClamped) {
    const std::vector<ClampCase> cases = TypeParam::Clamps();
    // Every case gets a record of its own at position i, so one opened table serves them all and
    // line i shows cases[i].
    for (std::size_t i = 0; i < cases.size(); ++i) {
        this->Stored.push_back(TypeParam::Make(static_cast<std::int32_t>(i), "Name"));
        TypeParam::Store(this->Stored.back(), cases[i].Stored);
    }
    this->OpenWithStored();
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("stored " + std::to_string(cases[i].Stored));
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(TypeParam::Number(page)->text(), QString::fromUtf8(cases[i].Shown));
        // Nothing is typed here: the limit applied for the display is also what Save writes in
        // place of the stored value.
        Click(page.btUpdate);
        const std::size_t size = sizeof(typename TypeParam::Record);
        typename TypeParam::Record expected = this->Stored[i];
        TypeParam::Store(expected, cases[i].Saved);
        EXPECT_EQ(Slice(this->FileBytes(), this->Place(static_cast<int>(i)), size),
                  BytesOf(expected));
    }
    EXPECT_TRUE(this->Boxes.All().isEmpty());
}

// The stadium's capacities take every number that fits into their nine typed digits.
template <class Page> class RangedPageTest : public PageTest<Page> {};
using RangedPages = ::testing::Types<ContinentPage, OfficialPage, CityPage, NationPage,
                                     ClubCompPage, ClubPage, StaffPage>;
// The two tests of this suite need a text that can be typed and still lies outside the range,
// given by TypedOutside, and the RangeMessage that answers it.
TYPED_TEST_SUITE(RangedPageTest, RangedPages);

TYPED_TEST(RangedPageTest, ATypedValueOutsideTheRangeIsRefusedOnLeaving) {
    this->OpenWith({"Gamma", "Alpha"});
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    qw::TRxCalcEdit* edit = TypeParam::Number(page);
    const Bytes before = this->FileBytes();
    TypeInto(edit, QString::fromLatin1(TypeParam::TypedOutside));
    // Tab asks to leave the field. The refusal must give one error, no plain message, and keep the
    // focus on the edit so that the value can be corrected.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(this->Boxes.Errors, QStringList{QString::fromLatin1(TypeParam::RangeMessage)});
    EXPECT_TRUE(this->Boxes.Messages.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // The refused value must have reached neither the record that Held returns nor the file.
    EXPECT_EQ(TypeParam::Stored(TypeParam::Held(0)), TypeParam::Stored(this->Stored[0]));
    EXPECT_EQ(this->FileBytes(), before);
}

TYPED_TEST(RangedPageTest, SaveWithoutLeavingAFieldRefusesItsValueOutsideTheRange) {
    this->OpenWith({"Gamma", "Alpha"});
    auto& page = *this->Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    qw::TRxCalcEdit* edit = TypeParam::Number(page);
    const Bytes before = this->FileBytes();
    TypeInto(edit, QString::fromLatin1(TypeParam::TypedOutside));
    // No focus moves, so the check made on leaving a field does not run by that way. Save must
    // apply the range itself and stop before it writes.
    PressWithoutFocus(page.btUpdate);
    EXPECT_EQ(this->Boxes.Errors, QStringList{QString::fromLatin1(TypeParam::RangeMessage)});
    EXPECT_TRUE(this->Boxes.Messages.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(TypeParam::Stored(TypeParam::Held(0)), TypeParam::Stored(this->Stored[0]));
    EXPECT_EQ(this->FileBytes(), before);
}

// The shared frame's own rules, on the continents page.
class FrameBaseTest : public PageTest<ContinentPage> {};

TEST_F(FrameBaseTest, StartsWithOnlyTheSearchBoxAndViewAll) {
    OpenWith({"Europe"});
    TContinentFrame& page = *Editor;
    ShowActive(page);
    EXPECT_TRUE(Hidden(page));
    EXPECT_TRUE(page.SearchEdit->isVisible());
    EXPECT_TRUE(page.btLoadAll->isVisible());
    EXPECT_EQ(page.size(), QSize(684, 407));
    EXPECT_EQ(page.BottomPanel->height(), 62);
    EXPECT_EQ(page.SearchEdit->width(), 161);
    EXPECT_EQ(page.btLoadAll->size(), QSize(86, 21));
    EXPECT_EQ(page.btLoadAll->text(), QStringLiteral("View All"));
    EXPECT_EQ(page.btUpdate->text(), QStringLiteral("Save"));
    // The list and the button panel are hidden until there are records to show, so their sizes are
    // measured only after this.
    Click(page.btLoadAll);
    EXPECT_EQ(page.ItemsList->width(), 171);
    EXPECT_EQ(page.ItemsList->x(), 0);
    EXPECT_EQ(page.ButtonPanel->width(), 509);
    // The right edge of a QRect is its last pixel, hence the minus one: the button panel ends
    // flush with the bottom panel.
    EXPECT_EQ(page.ButtonPanel->geometry().right(), page.BottomPanel->width() - 1);
    EXPECT_EQ(page.btUpdate->size(), QSize(86, 21));
    EXPECT_TRUE(page.ItemsList->uniformItemSizes());
}

TEST_F(FrameBaseTest, ShowItemOutsideAListWithLinesFailsBeforeAnyControlChanges) {
    OpenWith({"Europe", "Asia"});
    TContinentFrame& page = *Editor;
    Click(page.btLoadAll);
    const QString name = page.edName->text();
    for (std::int32_t position : {2, -1, 1000}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(page.ShowItem(position), rtl::ERangeError);
        EXPECT_EQ(page.edId->text(), QStringLiteral("0"));
        // The name is compared along with the ID to show that the range is checked before the
        // panel is touched; the first record stays there whole.
        EXPECT_EQ(page.edName->text(), name);
    }
}

TEST_F(FrameBaseTest, ShowItemOnAnEmptyListReportsNoHit) {
    OpenWith({"Europe"});
    TContinentFrame& page = *Editor;
    Click(page.btLoadAll);
    page.ClearItems();
    // With no lines at all, even 0 is out of range, yet this reports no hit and hides the panels
    // instead of throwing as it does for a list with lines.
    page.ShowItem(0);
    EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("None found.")});
    EXPECT_TRUE(Boxes.Errors.isEmpty());
    EXPECT_TRUE(Hidden(page));
    EXPECT_EQ(LineCount(page), 0);
}

TEST_F(FrameBaseTest, APositionOutsideTheTableIsNeverShown) {
    OpenWith({"Europe", "Asia"});
    TContinentFrame& page = *Editor;
    for (std::int32_t position : {2, -1, 1 << 30}) {
        SCOPED_TRACE(position);
        page.ClearItems();
        // Adding accepts any position and makes a line with empty text. Only showing it fails: 0
        // is a valid line here, but the record it stands for is not in the table.
        page.AddItem(position);
        EXPECT_EQ(LineCount(page), 1);
        EXPECT_EQ(Lines(page), std::vector<QString>{QString()});
        EXPECT_THROW(page.ShowItem(0), rtl::ERangeError);
        EXPECT_TRUE(Hidden(page));
    }
}

TEST_F(FrameBaseTest, LinesAddedOneByOneAreInTheListAtOnce) {
    OpenWith({"Europe", "Asia", "Africa"});
    TContinentFrame& page = *Editor;
    page.ClearItems();
    page.AddItem(2);
    EXPECT_EQ(Lines(page), std::vector<QString>{"Africa"});
    page.AddItem(0);
    EXPECT_EQ(Lines(page), (std::vector<QString>{"Africa", "Europe"}));
    page.ShowItem(0);
    EXPECT_EQ(page.edId->text(), QStringLiteral("2"));
    {
        // Lines added during a batch must be in the list once the batch object is gone, behind
        // those that were there before.
        TVirtualFrame::TFillBatch batch(page);
        page.AddItem(1);
    }
    EXPECT_EQ(Lines(page), (std::vector<QString>{"Africa", "Europe", "Asia"}));
}

// A page whose show fails halfway through the third record, as a stored value that cannot
// be shown does.
class THalfShownFrame : public TContinentFrame {
protected:
    // Record 2 gets its ID onto the panel and then fails, so the other controls keep what the
    // record before it left there. Other records are shown as usual.
    void ShowRecord(std::int32_t r) override {
        if (r == 2) {
            edId->setText(QString::number(r));
            throw rtl::EConvertError::DateEncode();
        }
        TContinentFrame::ShowRecord(r);
    }
};

TEST_F(FrameBaseTest, SaveRefusesAPanelThatAFailedShowLeftHalfFilled) {
    OpenWith({"Europe", "Asia", "Africa"});
    THalfShownFrame page;
    ShowActive(page);
    Click(page.btLoadAll);
    // View All has shown record 0, so after this click the panel carries the ID 2 beside the
    // values of "Europe".
    ClickLine(page, 2);
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Invalid argument to date encode.")});
    // A failed show after a click on a line leaves the panels in view, so the Save button can
    // still be pressed. That is why Save needs a refusal of its own.
    ASSERT_TRUE(Shows(page));

    const Bytes before = FileBytes();
    Boxes.Clear();
    // Saving now could put the values of one record into the place of another. The page gives a
    // message, not an error, and writes nothing.
    Click(page.btUpdate);
    EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral(
                                  "Record not shown completely. Show it again to save it.")});
    EXPECT_TRUE(Boxes.Errors.isEmpty());
    EXPECT_EQ(FileBytes(), before);

    // A record that is shown completely lifts the refusal, and saving works again.
    ClickLine(page, 1);
    TypeInto(page.edStrength, QStringLiteral("0.5"));
    Click(page.btUpdate);
    // 0.5 has an exact binary form, so the typed number and this one have the same bytes.
    Stored[1].RegionalStrength = 0.5;
    EXPECT_EQ(Slice(FileBytes(), Place(1), sizeof(TplContinent)), BytesOf(Stored[1]));
}

// A search or View All keeps the shown panels on screen while it refills the list; when its
// show then fails, the panels are hidden all the same.
TEST_F(FrameBaseTest, ASearchWhoseShowFailsLeavesThePanelsHidden) {
    OpenWith({"Europe", "Asia", "Africa"});
    THalfShownFrame page;
    ShowActive(page);
    Click(page.btLoadAll);
    ASSERT_TRUE(Shows(page));
    // Finds only record 2, whose show fails. The panels were visible until now and must go, while
    // the list keeps the hit it was filled with.
    Search(page, QStringLiteral("Africa"));
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Invalid argument to date encode.")});
    EXPECT_TRUE(Hidden(page));
    EXPECT_EQ(page.RecordIndexes(), std::vector<std::int32_t>{2});

    // A successful search brings the panels back, so the miss that follows has something to hide
    // again.
    Search(page, QStringLiteral("Asia"));
    EXPECT_TRUE(Shows(page));
    Boxes.Clear();
    Search(page, QStringLiteral("Atlantis"));
    EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("None found.")});
    EXPECT_TRUE(Boxes.Errors.isEmpty());
    EXPECT_TRUE(Hidden(page));
}

TEST_F(FrameBaseTest, AFailedShowAfterAFillLeavesThePanelsHidden) {
    OpenWith({"Europe", "Asia", "Africa"});
    THalfShownFrame page;
    page.ClearItems();
    page.AddItem(2);
    // The show is called directly and not through a control, so the exception arrives here instead
    // of in an error box. The panels are hidden all the same and the added line stays.
    EXPECT_THROW(page.ShowItem(0), rtl::EConvertError);
    EXPECT_TRUE(Hidden(page));
    EXPECT_EQ(page.RecordIndexes(), std::vector<std::int32_t>{2});
}

// A page with an editable picker, as the later editors have.
class TPickerFrame : public TContinentFrame {
public:
    // EditPanel comes from the base class, which is fully built before this member is initialised.
    qw::TComboBox* edPicker = new qw::TComboBox(EditPanel, true);
    TPickerFrame() {
        edPicker->setObjectName(QStringLiteral("edPicker"));
        for (const char* item : {"none", "Alpha", "Beta"})
            edPicker->AddItem(QString::fromLatin1(item));
        AddEditLine({edPicker});
        // Ties the picker to the rule tested below: leaving it without a chosen item brings a
        // message and sets it back to item 0.
        BindComboExit(edPicker);
    }
};

TEST_F(FrameBaseTest, LeavingAnEditablePickerWithoutAChosenItemAsksForOne) {
    OpenWith({"Europe"});
    TPickerFrame page;
    ShowActive(page);
    Click(page.btLoadAll);
    struct Case {
        const char* Typed; // nothing: an item is chosen from the list
        int Chosen;
        QStringList Messages;
        int ItemAfter;
    };
    // Typing never counts as choosing, not even when the text is a whole item: "Beta" is answered
    // like "Bet", and both end on item 0, "none". Only the row that picks item 2 from the list
    // keeps it, without a message.
    const std::vector<Case> cases = {
        {"Bet", -1, {QStringLiteral("Choose value from list!")}, 0},
        {"Beta", -1, {QStringLiteral("Choose value from list!")}, 0},
        {nullptr, 2, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed ? c.Typed : "chosen");
        Boxes.Clear();
        page.edPicker->setFocus(Qt::TabFocusReason);
        if (c.Typed) {
            // Selecting the text first makes the typed characters replace it; otherwise they would
            // be added to the "none" that the row before left in the picker.
            page.edPicker->lineEdit()->selectAll();
            QTest::keyClicks(page.edPicker->lineEdit(), QString::fromLatin1(c.Typed));
        } else {
            page.edPicker->SetItemIndex(c.Chosen);
        }
        QTest::keyClick(page.edPicker, Qt::Key_Tab);
        EXPECT_EQ(Boxes.Messages, c.Messages);
        EXPECT_TRUE(Boxes.Errors.isEmpty());
        EXPECT_EQ(page.edPicker->ItemIndex(), c.ItemAfter);
    }
}

} // namespace
} // namespace testing_support
