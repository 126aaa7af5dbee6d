// What the clubs page shows and saves of its own: the pickers, the reference lines, the
// clamped numbers, "List Staff", the search by name or short name, and the layout.
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnJumpButton.h"
#include "tests/editors/PageTraits.h"

#include <QApplication>
#include <QGroupBox>

#include <climits>
#include <tuple>
#include <type_traits>

namespace testing_support {
namespace {

// Opens the clubs page on a table of prepared clubs, works its controls as a user would, and
// compares what the page shows and what a Save leaves in the file. A test fills Stored first, then
// opens the page, then presses View All, because the lines it clicks exist only after that.
// Expected records start as copies of the stored ones with single fields replaced, so the byte
// comparison also catches a change to a field that should have stayed. Boxes gathers the messages
// and errors, and most saves must leave it empty.
class ClubRules : public PageTest<ClubPage> {
protected:
    // The position is the club's place in the table, not its ID. The file's bytes are fetched anew
    // on each call, so call this after the click on Save whose result is wanted.
    Bytes SavedRecord(int position) const {
        return Slice(FileBytes(), Place(position), sizeof(TplClub));
    }
};

TEST_F(ClubRules, ThePickersHoldTheLabelTablesAndMapTheirItemsToTheStoredValues) {
    struct Case {
        std::uint8_t Status;
        std::int8_t MatchDay;
        // What the pickers show: the chosen item's text, empty for none.
        const char *StatusShown, *MatchDayShown;
        int ChooseStatus, ChooseMatchDay; // -1: left as shown
        std::uint8_t SavedStatus;
        std::int8_t SavedMatchDay;
    };
    // A stored status is the item's index plus one, a stored match day the index minus one. In the
    // fourth row 2 and 3 show "Semi-Pro" and "WED"; choosing items 0 and 7 then saves 1 and 6.
    // Item 0 of the match days, "None", stands for -1.
    const std::vector<Case> cases = {
        {1, -1, "Professional", "None", -1, -1, 1, -1},
        {2, 0, "Semi-Pro", "SUN", -1, -1, 2, 0},
        {3, 6, "Amateur", "SAT", -1, -1, 3, 6},
        {2, 3, "Semi-Pro", "WED", 0, 7, 1, 6},
        {1, 4, "Professional", "THUR", 2, 1, 3, 0},
        {3, 5, "Amateur", "FRI", 1, 0, 2, -1},
        // Stored values that no item stands for: no item is shown; Save then stores status
        // 0 and keeps the match day.
        {0, 7, "", "", -1, -1, 0, 7},
        {4, -2, "", "", -1, -1, 0, -2},
        {255, -128, "", "", -1, -1, 0, -128},
        {0, 127, "", "", 2, 4, 3, 3},
    };
    // The index becomes both the club's ID and its place in the table, so line i of the full list
    // belongs to cases[i].
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplClub c = ClubPage::Make(static_cast<std::int32_t>(i), "Club");
        c.ProfStatus = cases[i].Status;
        c.HomeMatchDay = cases[i].MatchDay;
        Stored.push_back(c);
    }
    OpenWithStored();
    TClubFrame& page = *Editor;
    // The texts are compared in order as well, since an item's index decides the value that is
    // saved: a swapped or inserted label would shift the mapping.
    EXPECT_EQ(ItemTexts(page.edProfStatus),
              (std::vector<QString>{"Professional", "Semi-Pro", "Amateur"}));
    EXPECT_EQ(ItemTexts(page.edHomeMatchDay),
              (std::vector<QString>{"None", "SUN", "MON", "TUE", "WED", "THUR", "FRI", "SAT"}));
    // With typing ruled out, a picker without a chosen item can come only from a stored value that
    // has no item.
    EXPECT_FALSE(page.edProfStatus->isEditable());
    EXPECT_FALSE(page.edHomeMatchDay->isEditable());

    ShowActive(page);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The casts make the trace print numbers; 8-bit integers would be streamed as characters.
        SCOPED_TRACE(::testing::Message()
                     << "status " << int(c.Status) << ", match day " << int(c.MatchDay));
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edProfStatus->currentText(), QString::fromLatin1(c.StatusShown));
        EXPECT_EQ(page.edHomeMatchDay->currentText(), QString::fromLatin1(c.MatchDayShown));
        // A row with -1 leaves the picker alone and so tests what Save makes of the shown state by
        // itself.
        if (c.ChooseStatus >= 0)
            ChooseItem(page.edProfStatus, c.ChooseStatus);
        if (c.ChooseMatchDay >= 0)
            ChooseItem(page.edHomeMatchDay, c.ChooseMatchDay);
        // Taken again for each club, because the saves of the earlier rows have already changed
        // the file.
        const Bytes before = FileBytes();
        Click(page.btUpdate);
        ExpectOnlyChanged(before, FileBytes(), Place(static_cast<int>(i)), sizeof(TplClub));
        TplClub expected = Stored[i];
        expected.ProfStatus = c.SavedStatus;
        expected.HomeMatchDay = c.SavedMatchDay;
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), BytesOf(expected));
    }
    EXPECT_TRUE(Boxes.All().isEmpty());
}

// Attendances are held at 0 or above, Training within 1 to 20 and Reputation within 1 to 10,000.
// Each number is limited on its own: the second row keeps a minimum of 1,234,567 beside a maximum
// of 3.
TEST_F(ClubRules, StoredNumbersOutsideTheirRangesAreShownAndSavedClamped) {
    struct Case {
        std::int32_t Avg, Min, Max;
        std::uint8_t Training;
        std::uint16_t Reputation;
        const char *AvgShown, *MinShown, *MaxShown, *TrainingShown, *ReputationShown;
        std::int32_t SavedAvg, SavedMin, SavedMax;
        std::uint8_t SavedTraining;
        std::uint16_t SavedReputation;
    };
    // In the first row an average of -5 becomes 0, Training 0 becomes 1 and Reputation 20000
    // becomes 10000, while INT_MAX passes unchanged as "2,147,483,647". The last row holds the
    // upper ends 20 and 10000, which must not be altered.
    const std::vector<Case> cases = {
        {-5, 0, INT_MAX, 0, 20000, "0", "0", "2,147,483,647", "1", "10,000", 0, 0, INT_MAX, 1,
         10000},
        {INT_MIN, 1234567, 3, 21, 0, "0", "1,234,567", "3", "20", "1", 0, 1234567, 3, 20, 1},
        {15000, -1, 0, 255, 65535, "15,000", "0", "0", "20", "10,000", 15000, 0, 0, 20, 10000},
        {7, 8, 9, 20, 10000, "7", "8", "9", "20", "10,000", 7, 8, 9, 20, 10000},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplClub c = ClubPage::Make(static_cast<std::int32_t>(i), "Club");
        c.AvgAttendance = cases[i].Avg;
        c.MinAttendance = cases[i].Min;
        c.MaxAttendance = cases[i].Max;
        c.Training = cases[i].Training;
        c.Reputation = cases[i].Reputation;
        Stored.push_back(c);
    }
    OpenWithStored();
    TClubFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edAvgAtt->text(), QString::fromLatin1(c.AvgShown));
        EXPECT_EQ(page.edMinAtt->text(), QString::fromLatin1(c.MinShown));
        EXPECT_EQ(page.edMaxAtt->text(), QString::fromLatin1(c.MaxShown));
        EXPECT_EQ(page.edTrain->text(), QString::fromLatin1(c.TrainingShown));
        EXPECT_EQ(page.edRep->text(), QString::fromLatin1(c.ReputationShown));
        // Nothing is typed before this, so showing a club and saving it is enough to replace an
        // out-of-range number: a stored Training of 255 is 20 in the file afterwards.
        Click(page.btUpdate);
        TplClub expected = Stored[i];
        expected.AvgAttendance = c.SavedAvg;
        expected.MinAttendance = c.SavedMin;
        expected.MaxAttendance = c.SavedMax;
        expected.Training = c.SavedTraining;
        expected.Reputation = c.SavedReputation;
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), BytesOf(expected));
    }
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(ClubRules, TheNumbersKeepTheirSeparatorsWhileTypedAndSaveTheTypedValue) {
    OpenWith({"Club"});
    TClubFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // Length counts what is typed, not what is shown: nine digits fit into the average although
    // they appear as the eleven characters "123,456,789".
    struct Case {
        qw::TRxCalcEdit* Edit;
        int Length; // characters that can be typed
        const char *Typed, *WhileTyping;
        std::int64_t Value;
    };
    // The rows point at the page's own edits, so the table can be built only once the page is
    // open.
    const std::vector<Case> cases = {
        {page.edAvgAtt, 9, "123456789", "123,456,789", 123456789},
        {page.edMinAtt, 9, "1234", "1,234", 1234},
        {page.edMaxAtt, 9, "0", "0", 0},
        {page.edTrain, 2, "17", "17", 17},
        {page.edRep, 6, "9876", "9,876", 9876},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Edit->objectName().toStdString());
        // The limit is tried before the case's text is typed, so that this text is the last one
        // entered and the one Save has to store.
        ExpectTypingLimit(c.Edit, c.Length);
        TypeInto(c.Edit, QString::fromLatin1(c.Typed));
        EXPECT_EQ(c.Edit->text(), QString::fromLatin1(c.WhileTyping));
        EXPECT_EQ(c.Edit->AsInteger(), c.Value);
    }
    // One press saves all five numbers, so each must have survived the typing into the edits after
    // it.
    Click(page.btUpdate);
    TplClub expected = Stored[0];
    expected.AvgAttendance = 123456789;
    expected.MinAttendance = 1234;
    expected.MaxAttendance = 0;
    expected.Training = 17;
    expected.Reputation = 9876;
    EXPECT_EQ(SavedRecord(0), BytesOf(expected));
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(ClubRules, TypedTrainingOutsideItsRangeIsRefusedOnLeaving) {
    OpenWith({"Club"});
    TClubFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    struct Case {
        qw::TRxCalcEdit* Edit;
        const char* Typed;
        const char* Message;
    };
    // The two values lie one step beyond either end of the range, and both fit into the two
    // characters the edit takes, so the typing limit cannot stop them first.
    const std::vector<Case> cases = {
        {page.edTrain, "21", "Value must be between 1 and 20."},
        {page.edTrain, "0", "Value must be between 1 and 20."},
    };
    const Bytes before = FileBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Without this the error of the first row would still be in the list when the second is
        // compared.
        Boxes.Clear();
        TypeInto(c.Edit, QString::fromLatin1(c.Typed));
        // Tab tries to leave the edit, which is when the range is checked. The refusal is an error
        // box, not a plain message, and the focus stays where the wrong value is.
        QTest::keyClick(c.Edit, Qt::Key_Tab);
        EXPECT_EQ(Boxes.Errors, QStringList{QString::fromLatin1(c.Message)});
        EXPECT_TRUE(Boxes.Messages.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), c.Edit);
    }
    // A refused value must not have caused any write, so the file is compared as a whole.
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(ClubRules, TheSearchLooksAtTheNameAndThenTheShortNameAndListsAHitOnce) {
    // Each pair is a name and a short name. The set has a hit by name alone, one by short name
    // alone, one by both, and a short name that differs from "Red" only in case.
    const std::vector<std::pair<const char*, const char*>> clubs = {
        {"Red Star", "Stars"}, {"Blue Town", "Red"}, {"Redford", "Redford"}, {"Green", "RED"}};
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        TplClub c = ClubPage::Make(static_cast<std::int32_t>(i), clubs[i].first);
        SetText(c.ShortName, clubs[i].second);
        Stored.push_back(c);
    }
    OpenWithStored();
    TClubFrame& page = *Editor;
    struct Case {
        const char* Text;
        std::vector<std::int32_t> Hits;
    };
    // "Red" finds club 0 by its name, club 1 by its short name, and club 2 by both but lists it
    // once; club 3 has "RED" and stays out. Parts of a word count, as "ford" shows. "Town / Red"
    // finds nothing because the two names are searched separately, and an empty text finds nothing
    // either.
    const std::vector<Case> cases = {
        {"Red", {0, 1, 2}}, {"Stars", {0}}, {"Star", {0}}, {"ford", {2}},
        {"RED", {3}},       {"red", {}},    {"", {}},      {"Town / Red", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Boxes.Clear();
        Search(page, QString::fromLatin1(c.Text));
        EXPECT_EQ(page.RecordIndexes(), c.Hits);
        // A search without hits gives one message and no error, and takes the panels off the page.
        if (c.Hits.empty()) {
            EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("Not found")});
            EXPECT_TRUE(Boxes.Errors.isEmpty());
            EXPECT_TRUE(Hidden(page));
        } else {
            EXPECT_TRUE(Boxes.All().isEmpty());
        }
    }
    Search(page, QStringLiteral("Red"));
    // A club found by its short name is still listed under its name, as "Blue Town" is. The panel
    // shows the first hit with both names joined by " / ".
    EXPECT_EQ(Lines(page), (std::vector<QString>{"Red Star", "Blue Town", "Redford"}));
    EXPECT_EQ(page.edName->text(), QStringLiteral("Red Star / Stars"));
}

TEST_F(ClubRules, TheNationAndStadiumLinesNameRecordsOfTheirTablesOrSaySo) {
    // Two records in each table make 0 and 1 the only valid references. The byte E9 is the é of
    // "Bétastan" in the savegame's code page.
    Game.Records(SlotNations, std::vector<TplNation>{Named<TplNation>(0, "Alphaland"),
                                                     Named<TplNation>(1, "B\xE9tastan")});
    Game.Records(SlotStadiums, std::vector<TplStadium>{Named<TplStadium>(0, "Old Ground"),
                                                       Named<TplStadium>(1, "New Ground")});
    struct Case {
        std::int32_t Nation, Stadium;
        QString NationShown;
        std::int32_t NationTag; // -99: not yet given one
        QString StadiumShown;
    };
    const QString unknown = QStringLiteral("Unkhown");
    const QString none = QStringLiteral("none");
    // The nation button keeps its old Tag when the reference names no record, so the rows depend
    // on their order: -99 lasts through row 0, row 1 sets 1, rows 2 and 3 keep it, row 4 sets 0
    // and row 5 keeps that.
    const std::vector<Case> cases = {
        {-1, 0, unknown, -99, QStringLiteral("Old Ground")},
        {1, 1, QStringLiteral("Bétastan"), 1, QStringLiteral("New Ground")},
        {2, -1, unknown, 1, none},
        {-7, 2, unknown, 1, none},
        {0, 1 << 30, QStringLiteral("Alphaland"), 0, none},
        {INT_MIN, INT_MIN, unknown, 0, none},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplClub c = ClubPage::Make(static_cast<std::int32_t>(i), "Club");
        c.Nation = cases[i].Nation;
        c.Stadium = cases[i].Stadium;
        Stored.push_back(c);
    }
    OpenWithStored();
    TClubFrame& page = *Editor;
    // A value that no row stores, so that the first row can tell an untouched Tag from one that
    // was set to -1 or 0.
    page.btNation->SetTag(-99);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        page.ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(page.edNation->text(), c.NationShown);
        EXPECT_EQ(page.btNation->isEnabled(), c.NationShown != unknown);
        EXPECT_EQ(page.btNation->Tag(), c.NationTag);
        EXPECT_EQ(page.edStadium->text(), c.StadiumShown);
        EXPECT_EQ(page.btStadium->isEnabled(), c.StadiumShown != none);
        // Unlike the nation's, the stadium button's Tag takes the stored number even when it names
        // no record; the button is then disabled.
        EXPECT_EQ(page.btStadium->Tag(), c.Stadium);
    }
    // Saving writes the references back as they were.
    Click(page.btUpdate);
    // Row 5 was shown last, so it is the one saved. Both its references are INT_MIN and must not
    // be turned into -1 or 0.
    EXPECT_EQ(SavedRecord(5), StoredBytes(5));
}

TEST_F(ClubRules, TheDivisionLinesNameCompetitionsOfTheTableWithTheLastPositionInBrackets) {
    std::vector<TplClubComp> comps;
    // The count of records so far serves as the ID, giving 0, 1 and 2 in step with the positions.
    for (const char* shortName : {"PRE", "CH1", "RES"}) {
        TplClubComp comp = Named<TplClubComp>(static_cast<std::int32_t>(comps.size()), "Comp");
        SetText(comp.ShortName, shortName);
        comps.push_back(comp);
    }
    Game.Records(SlotClubComps, comps);
    // A division line has three states. A position inside the table shows the short name and sets
    // the button's Tag; a negative one shows nothing, and one past the table shows "none", both
    // with the button disabled and its Tag left as it was.
    struct Line {
        std::int32_t Stored;
        QString Shown; // empty: no division; "none": a position past the table
        std::int32_t Tag;
    };
    struct Case {
        Line Division, Last, Reserve;
        std::uint8_t LastPosition;
    };
    const QString none = QStringLiteral("none");
    // Row 0 sets the Tags to 0, 1 and 2, and rows 1 and 2 keep them, 3 being the first position
    // past a table of three. Row 3 sets 2, 0 and 0. In row 4 only the last division is valid, so
    // its Tag becomes 1 and the others stay. The last position appears only beside a named last
    // division: 255 gives "PRE (255)" in row 3 and nothing in row 1.
    const std::vector<Case> cases = {
        {{0, "PRE", 0}, {1, "CH1 (4)", 1}, {2, "RES", 2}, 4},
        {{-1, "", 0}, {-2, "", 1}, {-1, "", 2}, 255},
        {{3, none, 0}, {3, none, 1}, {1 << 30, none, 2}, 7},
        {{2, "RES", 2}, {0, "PRE (255)", 0}, {0, "PRE", 0}, 255},
        {{INT_MIN, "", 2}, {1, "CH1 (0)", 1}, {-5, "", 0}, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplClub c = ClubPage::Make(static_cast<std::int32_t>(i), "Club");
        c.Division = cases[i].Division.Stored;
        c.LastDivision = cases[i].Last.Stored;
        c.ReserveDivision = cases[i].Reserve.Stored;
        c.LastPosition = cases[i].LastPosition;
        Stored.push_back(c);
    }
    OpenWithStored();
    TClubFrame& page = *Editor;
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        page.ShowItem(static_cast<std::int32_t>(i));
        const std::vector<std::tuple<Line, QLabel*, qw::TJumpButton*>> lines = {
            {cases[i].Division, page.edDivision, page.btDivision},
            {cases[i].Last, page.edLastDivision, page.btLastDivision},
            {cases[i].Reserve, page.edReserveDivision, page.btReserveDivision},
        };
        for (const auto& [line, label, button] : lines) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_EQ(label->text(), line.Shown);
            EXPECT_EQ(button->isEnabled(), !line.Shown.isEmpty() && line.Shown != none);
            EXPECT_EQ(button->Tag(), line.Tag);
        }
    }
    // The club shown last is row 4, with INT_MIN and -5 among its divisions; saving must keep
    // these numbers as they are.
    Click(page.btUpdate);
    EXPECT_EQ(SavedRecord(4), StoredBytes(4));
}

TEST_F(ClubRules, ListStaffIsOfferedWhenASlotNamesAStaffRecord) {
    std::vector<TplStaff> staff(3);
    for (std::size_t i = 0; i < staff.size(); ++i) {
        staff[i] = TplStaff{};
        staff[i].ID = static_cast<std::int32_t>(i);
    }
    Game.Records(SlotStaff, staff);
    struct Case {
        const char* Name;
        std::vector<std::pair<int, std::int32_t>> Slots; // the others hold -1
        bool Offered;
    };
    // With three staff records only 0 to 2 name one, so 3 is just past the table. One valid slot
    // is enough, and slots before it that point outside must not end the look through the rest, as
    // the last row checks.
    const std::vector<Case> cases = {
        {"no slot filled", {}, false},
        {"only slot 70 names the last staff record", {{70, 2}}, true},
        {"only slot 0 names the first", {{0, 0}}, true},
        {"slots at the table's edge and below 0", {{0, 3}, {5, -2}, {70, INT_MIN}}, false},
        {"far past the table, then one inside", {{1, 1 << 30}, {35, 1}}, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplClub c = ClubPage::Make(static_cast<std::int32_t>(i), "Club");
        // A slot left at 0 would name the first staff record and offer the button in every row, so
        // all slots are emptied before the row's own are set.
        for (std::size_t k = 0; k < std::extent_v<decltype(TplClub::StaffSlots)>; ++k)
            c.StaffSlots[k] = -1;
        for (auto [k, v] : cases[i].Slots)
            c.StaffSlots[k] = v;
        Stored.push_back(c);
    }
    OpenWithStored();
    TClubFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    EXPECT_EQ(page.btListStaff->text(), QStringLiteral("List Staff"));
    EXPECT_EQ(page.btListStaff->parentWidget(), page.ButtonPanel);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        ClickLine(page, static_cast<int>(i));
        // The button stays in view even when no slot names a record; it is only disabled.
        EXPECT_TRUE(page.btListStaff->isVisible());
        EXPECT_EQ(page.btListStaff->isEnabled(), cases[i].Offered);
    }
}

TEST_F(ClubRules, SaveWritesTheShownClubAtItsPositionWhateverItsIdSays) {
    // Damaged data: the club at position 1 says it is club 7, the one at 2 says it is 1.
    Stored = {ClubPage::Make(0, "Alpha"), ClubPage::Make(7, "Beta"), ClubPage::Make(1, "Gamma")};
    OpenWithStored();
    TClubFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // If Save went by the ID, Gamma at position 2 with ID 1 would overwrite Beta, and Beta with ID
    // 7 would land past the table of three.
    for (int position : {1, 2}) {
        SCOPED_TRACE(position);
        ClickLine(page, position);
        EXPECT_EQ(page.edId->text(),
                  QString::number(Stored[static_cast<std::size_t>(position)].ID));
        TypeInto(page.edAvgAtt, QStringLiteral("15000"));
        TypeInto(page.edTrain, QStringLiteral("17"));
        // Item 2 stands for status 3 and item 1 for match day 0, which are the values expected
        // below.
        ChooseItem(page.edProfStatus, 2);
        ChooseItem(page.edHomeMatchDay, 1);
        const Bytes before = FileBytes();
        Click(page.btUpdate);
        const Bytes after = FileBytes();
        ExpectOnlyChanged(before, after, Place(position), sizeof(TplClub));
        // A reference, so Stored follows the file as each club is saved.
        TplClub& expected = Stored[static_cast<std::size_t>(position)];
        expected.AvgAttendance = 15000;
        expected.Training = 17;
        expected.ProfStatus = 3;
        expected.HomeMatchDay = 0;
        EXPECT_EQ(Slice(after, Place(position), sizeof(TplClub)), BytesOf(expected));
    }
    EXPECT_EQ(SavedRecord(0), StoredBytes(0));
    EXPECT_TRUE(Boxes.All().isEmpty());
    EXPECT_EQ(LineCount(page), 3);
    EXPECT_TRUE(Shows(page));
}

TEST_F(ClubRules, CaptionsNameTheirControlsAndTabGoesThroughTheEditsInOrder) {
    OpenWith({"Club"});
    TClubFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    struct Caption {
        QLabel* Label;
        QWidget* Control;
        const char* Text;
    };
    // The division and stadium lines show their value in a label, so their captions are tied to
    // the jump button; the other captions are tied to the picker or edit.
    const std::vector<Caption> captions = {
        {page.laMatchDay, page.edHomeMatchDay, "Home Match Day"},
        {page.laDiv, page.btDivision, "Division"},
        {page.laLastDiv, page.btLastDivision, "Last Division"},
        {page.laResDiv, page.btReserveDivision, "Reserve Division"},
        {page.laAvgAtt, page.edAvgAtt, "Avg"},
        {page.laMinAtt, page.edMinAtt, "Min"},
        {page.laMaxAtt, page.edMaxAtt, "Max"},
        {page.laStadium, page.btStadium, "Stadium"},
        {page.laTrain, page.edTrain, "Training"},
        {page.laRep, page.edRep, "Reputation"},
    };
    for (const Caption& c : captions) {
        EXPECT_EQ(c.Label->text(), QString::fromLatin1(c.Text));
        EXPECT_EQ(c.Label->buddy(), c.Control) << c.Text;
    }
    EXPECT_EQ(page.AttGroupBox->title(), QStringLiteral("Attendance"));
    // The captions "Avg", "Min" and "Max" get their meaning from the box's title, so the edits
    // must sit inside that box.
    for (QWidget* edit : {page.edAvgAtt, page.edMinAtt, page.edMaxAtt})
        EXPECT_EQ(edit->parentWidget(), page.AttGroupBox);

    ExpectTabOrder(page.edProfStatus, {page.edHomeMatchDay, page.edAvgAtt, page.edMinAtt,
                                       page.edMaxAtt, page.edTrain, page.edRep});
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(ClubRules, EveryControlOfTheEditPanelLiesInsideItAndTheJumpButtonsAlign) {
    // One competition at position 0 is enough to fill the three division lines, which all refer to
    // it below; the layout is then measured with their texts in place.
    Game.Records(SlotClubComps, std::vector<TplClubComp>{Named<TplClubComp>(0, "Comp")});
    TplClub club = ClubPage::Make(0, "Wolverhampton Wanderers");
    SetText(club.ShortName, "Wolves");
    club.Division = club.LastDivision = club.ReserveDivision = 0;
    Stored = {club};
    OpenWithStored();
    TClubFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    ExpectControlsInsideEditPanel(page);
    // The jump buttons of the captioned reference lines stand one under the other.
    for (QWidget* button : {page.btLastDivision, page.btReserveDivision, page.btStadium})
        EXPECT_EQ(button->x(), page.btDivision->x()) << button->objectName().toStdString();
}

} // namespace
} // namespace testing_support
