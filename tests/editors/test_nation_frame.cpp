// What the nations page shows and saves of its own: the name line and the search by name,
// the continent, capital and stadium lines, the region, language and selection lines, the
// counts and list buttons, the development state, ECC membership, the ratings and the layout.
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnJumpButton.h"
#include "tests/editors/PageTraits.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <climits>
#include <functional>

namespace testing_support {
namespace {

// A test fills Stored, and the referenced tables where it needs them, before OpenWithStored; after
// that Editor gives the page, and Stored serves as the expected side when saved bytes are
// compared. A record's index in Stored is its position in the file and its line in the full list.
class NationRules : public PageTest<NationPage> {
protected:
    // The id goes into the record as given and need not match the position the record gets in
    // Stored; one test relies on the two differing.
    static TplNation Nation(std::int32_t id, const std::string& name = "Nation") {
        return NationPage::Make(id, name);
    }
    // Call this before OpenWithStored. Ids equal positions here, so with two continents, three
    // cities and two stadiums the first references past the end are 2, 3 and 2.
    void WithReferencedTables() {
        Game.Records(SlotContinents, std::vector<TplContinent>{Named<TplContinent>(0, "Europe"),
                                                               Named<TplContinent>(1, "Asia")});
        Game.Records(SlotCities,
                     std::vector<TplCity>{Named<TplCity>(0, "London"), Named<TplCity>(1, "Paris"),
                                          Named<TplCity>(2, "Rome")});
        Game.Records(SlotStadiums, std::vector<TplStadium>{Named<TplStadium>(0, "Wembley"),
                                                           Named<TplStadium>(1, "Olimpico")});
    }
    // Takes the whole record from the file at its position, so comparing it with a complete
    // TplNation also catches a save that disturbs a field the test did not mean to change.
    Bytes SavedRecord(int position) const {
        return Slice(FileBytes(), Place(position), sizeof(TplNation));
    }
};

TEST_F(NationRules, TheNameLineJoinsFourNamesAndTheSearchReadsTheNameOnly) {
    const std::vector<const char*> names = {"England", "Finland", "Spain", "Ireland"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        TplNation n = Nation(static_cast<std::int32_t>(i), names[i]);
        SetText(n.ShortName, std::string("Short") + names[i]);
        SetText(n.Code, std::string("C").append(std::to_string(i)));
        SetText(n.AltName, std::string("Alt") + names[i]);
        Stored.push_back(n);
    }
    // Blank parts must not remove their separators: Spain, with no Code and no AltName, is
    // expected as "Spain / ShortSpain /  / ".
    SetText(Stored[2].Code, "");
    SetText(Stored[2].AltName, "");
    OpenWithStored();
    TNationFrame& page = *Editor;

    struct Case {
        const char* Text;
        std::vector<std::int32_t> Hits;
    };
    // The search is case-sensitive and matches anywhere in the name: "land" finds England, Finland
    // and Ireland at 0, 1 and 3, while "LAND" finds nothing. "Short", "C1" and "AltSpain" occur in
    // the other three names alone, so they must miss.
    const std::vector<Case> cases = {
        {"land", {0, 1, 3}}, {"LAND", {}},   {"Short", {}},    {"C1", {}},
        {"AltSpain", {}},    {"Spain", {2}}, {"d", {0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Boxes collects messages across searches, so it is emptied here; otherwise the box from
        // one failed search would make the next successful one look as if it had complained.
        Boxes.Clear();
        Search(page, QString::fromLatin1(c.Text));
        EXPECT_EQ(page.RecordIndexes(), c.Hits);
        // A box is expected exactly when there are no hits.
        EXPECT_EQ(Boxes.All().isEmpty(), !c.Hits.empty());
    }
    Search(page, QStringLiteral("land"));
    EXPECT_EQ(Lines(page), (std::vector<QString>{"England", "Finland", "Ireland"}));
    // No line was clicked: the search itself shows its first hit, here England.
    EXPECT_EQ(page.edName->text(), QStringLiteral("England / ShortEngland / C0 / AltEngland"));
    Search(page, QStringLiteral("Spain"));
    EXPECT_EQ(page.edName->text(), QStringLiteral("Spain / ShortSpain /  / "));
}

TEST_F(NationRules, TheContinentCapitalAndStadiumLinesNameRecordsOfTheirTablesOrNone) {
    WithReferencedTables();
    struct Case {
        std::int32_t Continent, Capital, Stadium;
        const char *ContinentShown, *CapitalShown, *StadiumShown;
        std::int32_t ContinentTag; // a button without a continent keeps the Tag it had
    };
    // The row order matters for the continent button's Tag. It goes 0, stays 0 through -1, becomes
    // 1, then stays 1 through -9, 2 and INT_MAX, because a continent that is not found leaves it
    // alone. Reordering the rows means working out ContinentTag again.
    const std::vector<Case> cases = {
        {0, 0, 0, "Europe", "London", "Wembley", 0},
        {-1, 2, 1, "none", "Rome", "Olimpico", 0},
        {1, 1, 0, "Asia", "Paris", "Wembley", 1},
        {-9, -1, -1, "none", "none", "none", 1},
        {2, 3, 2, "none", "none", "none", 1},
        {INT_MAX, INT_MIN, INT_MAX, "none", "none", "none", 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplNation n = Nation(static_cast<std::int32_t>(i));
        n.Continent = cases[i].Continent;
        n.CapitalCity = cases[i].Capital;
        n.Stadium = cases[i].Stadium;
        Stored.push_back(n);
    }
    OpenWithStored();
    TNationFrame& page = *Editor;
    ShowActive(page);
    // Loading all records makes list line i stand for Stored[i], which the ClickLine calls below
    // depend on.
    Click(page.btLoadAll);
    const QString none = QStringLiteral("none");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edContinent->text(), QString::fromLatin1(c.ContinentShown));
        // The button must be enabled exactly when a record was found, so "none" and a disabled
        // button go together.
        EXPECT_EQ(page.btContinent->isEnabled(), page.edContinent->text() != none);
        EXPECT_EQ(page.btContinent->Tag(), c.ContinentTag);
        EXPECT_EQ(page.edCity->text(), QString::fromLatin1(c.CapitalShown));
        EXPECT_EQ(page.btCity->isEnabled(), page.edCity->text() != none);
        // Unlike the continent button, the city and stadium buttons take the raw reference as
        // their Tag even when it names no record, for example 3 with three cities or INT_MIN.
        EXPECT_EQ(page.btCity->Tag(), c.Capital);
        EXPECT_EQ(page.edStadium->text(), QString::fromLatin1(c.StadiumShown));
        EXPECT_EQ(page.btStadium->isEnabled(), page.edStadium->text() != none);
        EXPECT_EQ(page.btStadium->Tag(), c.Stadium);
        // None of them is written.
        Click(page.btUpdate);
        // Even references that point nowhere must survive a save unchanged. The comparison covers
        // the whole record, so the defaults from Nation must survive too; an EccMember of 0, for
        // one, would come back as 1.
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), StoredBytes(static_cast<int>(i)));
    }
    // A reference outside its table is an ordinary "none" and raises no error, in contrast to the
    // region, language and selection codes, which end the show.
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(NationRules, TheCountsAreShownAndEnableTheListButtons) {
    struct Case {
        std::uint16_t Clubs;
        std::int32_t Staff;
        const char *ClubsShown, *StaffShown;
        bool ListClubs, ListStaff;
    };
    // A list button is enabled when its count is above zero. Clubs is unsigned, so 65535 is shown
    // as such and enables the button; Staff is signed, so -3 and INT_MIN are shown with their sign
    // and leave it disabled.
    const std::vector<Case> cases = {
        {0, 0, "0", "0", false, false},
        {20, -3, "20", "-3", true, false},
        {65535, 1, "65535", "1", true, true},
        {0, 250, "0", "250", false, true},
        {1, INT_MIN, "1", "-2147483648", true, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplNation n = Nation(static_cast<std::int32_t>(i));
        n.NumberOfClubs = cases[i].Clubs;
        n.NumberOfStaff = cases[i].Staff;
        Stored.push_back(n);
    }
    OpenWithStored();
    TNationFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    EXPECT_EQ(page.btListClub->text(), QStringLiteral("List Clubs"));
    EXPECT_EQ(page.btListStaff->text(), QStringLiteral("List Staff"));
    // Positions are compared rather than fixed, so the test holds the order Update, List Clubs,
    // List Staff without tying the page to pixel values.
    EXPECT_EQ(page.btListClub->parentWidget(), page.ButtonPanel);
    EXPECT_LT(page.btUpdate->x(), page.btListClub->x());
    EXPECT_LT(page.btListClub->x(), page.btListStaff->x());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edNumberC->text(), QString::fromLatin1(c.ClubsShown));
        EXPECT_EQ(page.edNumberS->text(), QString::fromLatin1(c.StaffShown));
        EXPECT_EQ(page.btListClub->isEnabled(), c.ListClubs);
        EXPECT_EQ(page.btListStaff->isEnabled(), c.ListStaff);
    }
}

TEST_F(NationRules, TheRegionLanguageAndSelectionLinesComeFromTheLabelTables) {
    struct Case {
        std::int8_t Region, Region2, Language1, Language2, Language3;
        std::uint8_t Selection;
        const char *RegionShown, *LanguageShown, *SelectionShown;
    };
    // Region and Region2 use different label tables: 5 is "Britain" in one and "Central Europe" in
    // the other. Languages are joined by single spaces even when empty, so 8, 0, 0 gives "English"
    // with two trailing spaces. Selection 3 lies inside its table but has an empty label. The
    // values 24, 14, 60 and 6 are the last valid ones; the next test goes one past each.
    const std::vector<Case> cases = {
        {5, 14, 8, 0, 0, 0, "Britain / UK and Ireland", "English  ", "Not Selected"},
        {0, 0, 8, 10, 0, 3, "none / none", "English French ", ""},
        {24, 1, 60, 59, 1, 6, "Spain / Africa", "Vietnamese Uzbek Albanian",
         "Selected Foreground, All Divisions Active"},
        {9, 5, 0, 0, 0, 1, "France / Central Europe", "  ", "Selected Background"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplNation n = Nation(static_cast<std::int32_t>(i));
        n.Region = cases[i].Region;
        n.Region2 = cases[i].Region2;
        n.Language1 = cases[i].Language1;
        n.Language2 = cases[i].Language2;
        n.Language3 = cases[i].Language3;
        n.Selection = cases[i].Selection;
        Stored.push_back(n);
    }
    OpenWithStored();
    TNationFrame& page = *Editor;
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // ShowItem is called directly with the record's index, without going through a click on
        // the list.
        page.ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(page.edRegion->text(), QString::fromLatin1(cases[i].RegionShown));
        EXPECT_EQ(page.edLanguage->text(), QString::fromLatin1(cases[i].LanguageShown));
        EXPECT_EQ(page.edSelected->text(), QString::fromLatin1(cases[i].SelectionShown));
    }
    EXPECT_EQ(page.laRegion->text(), QStringLiteral("Region"));
    EXPECT_EQ(page.laFLanguage->text(), QStringLiteral("Language(s)"));
}

TEST_F(NationRules, ACodedValueOutsideItsLabelTableEndsTheShowAtItsLine) {
    // Each damaged value, and the first line that then keeps the last nation's text.
    struct Case {
        const char* Field;
        // Both members are functions because the table is built before the page is opened: Damage
        // runs while Stored is filled, FirstKept once the page exists.
        std::function<void(TplNation&)> Damage;
        std::function<QLabel*(TNationFrame&)> FirstKept;
    };
    // The first value past each table (7, 25, 15, 61) is tried along with larger bytes. Region and
    // language fields are signed, so a byte of 200 is written as 200 - 256 = -56, and 255 as -1;
    // such negative values must be refused too.
    const std::vector<Case> cases = {
        {"selection 7", [](TplNation& n) { n.Selection = 7; },
         [](TNationFrame& f) { return f.edSelected; }},
        {"selection 255", [](TplNation& n) { n.Selection = 255; },
         [](TNationFrame& f) { return f.edSelected; }},
        {"region 25", [](TplNation& n) { n.Region = 25; },
         [](TNationFrame& f) { return f.edRegion; }},
        {"region byte 255", [](TplNation& n) { n.Region = -1; },
         [](TNationFrame& f) { return f.edRegion; }},
        {"second region 15", [](TplNation& n) { n.Region2 = 15; },
         [](TNationFrame& f) { return f.edRegion; }},
        {"second region byte 128", [](TplNation& n) { n.Region2 = -128; },
         [](TNationFrame& f) { return f.edRegion; }},
        {"first language 61", [](TplNation& n) { n.Language1 = 61; },
         [](TNationFrame& f) { return f.edLanguage; }},
        {"third language byte 200", [](TplNation& n) { n.Language3 = -56; },
         [](TNationFrame& f) { return f.edLanguage; }},
    };
    WithReferencedTables();
    // The good nation differs from the damaged ones in capital (London against Rome) and
    // development state (1 against 3), so text left over from it can be told from text newly
    // shown.
    TplNation good = Nation(0, "Good");
    good.Region = 5;
    good.Region2 = 14;
    good.Selection = 1;
    good.CapitalCity = 0;
    good.DevelopmentState = 1;
    good.NumberOfClubs = 0;
    Stored.push_back(good);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplNation bad = Nation(static_cast<std::int32_t>(i + 1), "Bad");
        bad.Continent = 1;
        bad.CapitalCity = 2;
        bad.DevelopmentState = 3;
        bad.NumberOfClubs = 4;
        cases[i].Damage(bad);
        Stored.push_back(bad);
    }
    OpenWithStored();
    TNationFrame& page = *Editor;
    ShowActive(page);
    Search(page, QStringLiteral("Good"));
    // These are in the order in which the page fills them. The loop below relies on that order to
    // decide which lines a failed show never reached.
    const std::vector<QLabel*> lines = {page.edSelected, page.edRegion, page.edLanguage,
                                        page.edCity};
    std::vector<QString> goodTexts;
    for (QLabel* line : lines)
        goodTexts.push_back(line->text());
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Field);
        // Shows the good nation again before each damaged one, so that the kept lines hold its
        // texts and not a mixture left by the previous case.
        ClickLine(page, 0);
        ASSERT_TRUE(Shows(page));
        Boxes.Clear();
        ClickLine(page, static_cast<int>(i + 1));
        // The show stops at its first bad value, so there is exactly one error.
        EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Range check error.")});
        // The lines before the damaged one show the new nation; it and the later keep the old.
        EXPECT_EQ(page.edId->text(), QString::number(i + 1));
        // Id, continent and club count are filled before the selection line, so they show the new
        // nation in all the cases.
        EXPECT_EQ(page.edContinent->text(), QStringLiteral("Asia"));
        EXPECT_EQ(page.edNumberC->text(), QStringLiteral("4"));
        QLabel* firstKept = cases[i].FirstKept(page);
        bool kept = false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // Once set, kept stays set for the rest of the lines. With region 25, edSelected is
            // passed over and edRegion, edLanguage and edCity must hold the old texts; with
            // selection 7 all four must.
            kept = kept || lines[k] == firstKept;
            if (kept) {
                EXPECT_EQ(lines[k]->text(), goodTexts[k]) << lines[k]->objectName().toStdString();
            }
        }
        // The state is filled after the coded lines, so it still says "Developed" from the good
        // nation instead of "Third World" for the damaged one's 3.
        EXPECT_EQ(page.edState->currentText(), QStringLiteral("Developed"));
        // Such a panel is not saved.
        const Bytes before = FileBytes();
        // The range error from the show is cleared, so what follows comes from the save alone: a
        // message, no error and an unchanged file. Saving would otherwise mix the good nation's
        // values into the damaged record.
        Boxes.Clear();
        Click(page.btUpdate);
        EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral(
                                      "Record not shown completely. Show it again to save it.")});
        EXPECT_TRUE(Boxes.Errors.isEmpty());
        EXPECT_EQ(FileBytes(), before);
    }
    // Shown from a search, the failed show leaves the page without its panels.
    Boxes.Clear();
    Search(page, QStringLiteral("Bad"));
    // All the damaged nations match "Bad", but the search shows just the first hit, so one error
    // appears and not one per nation.
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Range check error.")});
    EXPECT_TRUE(Hidden(page));
}

TEST_F(NationRules, TheDevelopmentStateMapsItemsToStoredValuesBothWays) {
    struct Case {
        std::uint8_t Stored;
        const char* Shown; // empty: no item
        int Choose;        // -1: left as shown
        std::uint8_t Saved;
    };
    // The stored value is the item index plus one: choosing item 2 saves 3. A value without an
    // item shows as empty and is saved as 0 unless something is chosen, so 5 and 255 become 0 on a
    // plain save, while 4 with item 1 chosen becomes 2.
    const std::vector<Case> cases = {
        {1, "Developed", -1, 1},
        {2, "Developing", -1, 2},
        {3, "Third World", -1, 3},
        {2, "Developing", 0, 1},
        {1, "Developed", 2, 3},
        {0, "", -1, 0},
        {5, "", -1, 0},
        {4, "", 1, 2},
        {255, "", -1, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Stored.push_back(Nation(static_cast<std::int32_t>(i)));
        Stored.back().DevelopmentState = cases[i].Stored;
    }
    OpenWithStored();
    TNationFrame& page = *Editor;
    ASSERT_EQ(page.edState->count(), 3);
    EXPECT_EQ(page.edState->itemText(0), QStringLiteral("Developed"));
    EXPECT_EQ(page.edState->itemText(1), QStringLiteral("Developing"));
    EXPECT_EQ(page.edState->itemText(2), QStringLiteral("Third World"));
    EXPECT_TRUE(page.edState->isEditable());
    ShowActive(page);
    Click(page.btLoadAll);
    // The picker has no width of the page's: it is as wide as its longest state.
    for (int i = 0; i < page.edState->count(); ++i)
        EXPECT_LE(page.edState->fontMetrics().horizontalAdvance(page.edState->itemText(i)),
                  page.edState->lineEdit()->width());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(::testing::Message() << "stored " << int(c.Stored));
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edState->currentText(), QString::fromLatin1(c.Shown));
        if (c.Choose >= 0)
            ChooseItem(page.edState, c.Choose);
        Click(page.btUpdate);
        // Starts from the stored record and replaces one field, so the save is also checked to
        // leave the rest of the record alone.
        TplNation expected = Stored[i];
        expected.DevelopmentState = c.Saved;
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), BytesOf(expected));
    }
    EXPECT_TRUE(Boxes.All().isEmpty());

    // Leaving the picker without a chosen state asks for one and takes "Developed".
    ClickLine(page, 5);
    page.edState->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page.edState, Qt::Key_Tab);
    EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("Choose value from list!")});
    EXPECT_TRUE(Boxes.Errors.isEmpty());
    EXPECT_EQ(page.edState->currentText(), QStringLiteral("Developed"));
}

TEST_F(NationRules, EccMembershipIsTickedOnlyForTwoAndSavedAsTwoOrOne) {
    struct Case {
        std::uint8_t Stored;
        bool Ticked, Click;
        std::uint8_t Saved;
    };
    // Ticked is the state before any click. A save writes 2 for ticked and 1 for unticked, so 0
    // and 3 turn into 1 even when nobody touches the box, and 255 becomes 2 after one click.
    const std::vector<Case> cases = {
        {2, true, false, 2},  {1, false, false, 1}, {0, false, false, 1},
        {3, false, false, 1}, {2, true, true, 1},   {255, false, true, 2},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Stored.push_back(Nation(static_cast<std::int32_t>(i)));
        Stored.back().EccMember = cases[i].Stored;
    }
    OpenWithStored();
    TNationFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    EXPECT_EQ(page.edGroup->text(), QStringLiteral("ECC Member"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "stored " << int(cases[i].Stored));
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edGroup->isChecked(), cases[i].Ticked);
        if (cases[i].Click)
            Click(page.edGroup);
        Click(page.btUpdate);
        TplNation expected = Stored[i];
        expected.EccMember = cases[i].Saved;
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), BytesOf(expected));
    }
}

TEST_F(NationRules, TheRatingsAreShownAndSavedClampedAndTypedOnesTestedOnLeaving) {
    struct Case {
        std::uint8_t Importance, Standard;
        std::uint16_t Reputation;
        const char *ImportanceShown, *StandardShown, *ReputationShown;
        std::uint8_t SavedStandard;
        std::uint16_t SavedReputation;
    };
    // The limits apply as soon as the record is shown: a Standard of 25 appears as 20 and is saved
    // as 20 without any typing, and a Reputation of 12000 becomes 10000. Importance may use its
    // whole byte, so 255 stays. Zero is shown as an empty edit and saved as 0.
    const std::vector<Case> cases = {
        {255, 25, 12000, "255", "20", "10,000", 20, 10000},
        {0, 0, 0, "", "", "", 0, 0},
        {7, 20, 10000, "7", "20", "10,000", 20, 10000},
        {200, 255, 65535, "200", "20", "10,000", 20, 10000},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplNation n = Nation(static_cast<std::int32_t>(i));
        n.GameImportance = cases[i].Importance;
        n.LeagueStandard = cases[i].Standard;
        n.Reputation = cases[i].Reputation;
        Stored.push_back(n);
    }
    OpenWithStored();
    TNationFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        ClickLine(page, static_cast<int>(i));
        EXPECT_EQ(page.edImportance->text(), QString::fromLatin1(c.ImportanceShown));
        EXPECT_EQ(page.edStandard->text(), QString::fromLatin1(c.StandardShown));
        EXPECT_EQ(page.edReputation->text(), QString::fromLatin1(c.ReputationShown));
        Click(page.btUpdate);
        TplNation expected = Stored[i];
        expected.LeagueStandard = c.SavedStandard;
        expected.Reputation = c.SavedReputation;
        EXPECT_EQ(SavedRecord(static_cast<int>(i)), BytesOf(expected));
    }
    EXPECT_TRUE(Boxes.All().isEmpty());

    struct Typed {
        qw::TRxCalcEdit* Edit;
        int Length; // characters that can be typed
        const char* Text;
        const char* Message;
    };
    // Each text is one above its maximum. Reputation accepts six characters, which is what
    // "10,000" takes with its separator.
    const std::vector<Typed> typed = {
        {page.edImportance, 3, "256", "Value must be between 0 and 255."},
        {page.edStandard, 2, "21", "Value must be between 0 and 20."},
        {page.edReputation, 6, "10001", "Value must be between 0 and 10000."},
    };
    const Bytes before = FileBytes();
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.Text);
        Boxes.Clear();
        ExpectTypingLimit(t.Edit, t.Length);
        TypeInto(t.Edit, QString::fromLatin1(t.Text));
        // Typed values are not clamped like stored ones: leaving the edit gives the error, and the
        // focus stays where it was.
        QTest::keyClick(t.Edit, Qt::Key_Tab);
        EXPECT_EQ(Boxes.Errors, QStringList{QString::fromLatin1(t.Message)});
        EXPECT_TRUE(Boxes.Messages.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), t.Edit);
        // A value in range lets the edit be left before the next one is tried, and gives the save
        // below something known to write.
        TypeInto(t.Edit, QStringLiteral("9"));
        QTest::keyClick(t.Edit, Qt::Key_Tab);
    }
    EXPECT_EQ(FileBytes(), before);
    Click(page.btUpdate);
    // The loop over the cases ended on nation 3, so that is the one still shown. The typed 9s
    // replace its clamped values in all three ratings.
    TplNation expected = Stored[3];
    expected.GameImportance = 9;
    expected.LeagueStandard = 9;
    expected.Reputation = 9;
    EXPECT_EQ(SavedRecord(3), BytesOf(expected));
}

TEST_F(NationRules, SaveWritesTheShownNationAtItsPositionWhateverItsIdSays) {
    // Damaged data: the nation at position 1 says it is 7, the one at 2 says it is 1.
    Stored = {Nation(0, "Alpha"), Nation(7, "Beta"), Nation(1, "Gamma")};
    OpenWithStored();
    TNationFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    // A save that went by id would miss: Beta's 7 lies past the three records, and Gamma's 1 would
    // overwrite Beta.
    for (int position : {1, 2}) {
        SCOPED_TRACE(position);
        ClickLine(page, position);
        // The id line shows the position, not the id stored in the record.
        EXPECT_EQ(page.edId->text(), QString::number(position));
        ChooseItem(page.edState, 2);
        Click(page.edGroup);
        TypeInto(page.edImportance, QStringLiteral("77"));
        TypeInto(page.edStandard, QStringLiteral("15"));
        TypeInto(page.edReputation, QStringLiteral("9999"));
        const Bytes before = FileBytes();
        Click(page.btUpdate);
        const Bytes after = FileBytes();
        ExpectOnlyChanged(before, after, Place(position), sizeof(TplNation));
        // A reference, not a copy, so Stored follows the file. The id is left alone on purpose:
        // the save must keep 7 and 1 as they were.
        TplNation& expected = Stored[static_cast<std::size_t>(position)];
        expected.DevelopmentState = 3;
        expected.EccMember = 2;
        expected.GameImportance = 77;
        expected.LeagueStandard = 15;
        expected.Reputation = 9999;
        EXPECT_EQ(SavedRecord(position), BytesOf(expected));
    }
    EXPECT_EQ(SavedRecord(0), StoredBytes(0));
    EXPECT_TRUE(Boxes.All().isEmpty());
    EXPECT_TRUE(Shows(page));
}

TEST_F(NationRules, CaptionsNameTheirControlsAndTabGoesThroughTheEditsInOrder) {
    WithReferencedTables();
    TplNation n = Nation(0, "England");
    n.Continent = 0;
    n.CapitalCity = 0;
    n.Stadium = 0;
    Stored = {n};
    OpenWithStored();
    TNationFrame& page = *Editor;
    ShowActive(page);
    Click(page.btLoadAll);
    struct Caption {
        QLabel* Label;
        QWidget* Control;
        const char* Text;
    };
    const std::vector<Caption> captions = {
        {page.laRegion, page.edRegion, "Region"},
        {page.laCity, page.btCity, "Captital City"},
        {page.laStadium, page.btStadium, "Stadium"},
        {page.laFLanguage, page.edLanguage, "Language(s)"},
        {page.laImportance, page.edImportance, "Game Importance"},
        {page.laStandard, page.edStandard, "League Standard"},
        {page.laReputation, page.edReputation, "Reputation"},
        {page.laState, page.edState, "Development State"},
        {page.laNumberC, page.edNumberC, "Number Of Clubs"},
        {page.laNumberS, page.edNumberS, "Number Of Staff"},
    };
    // Lets pending layout events run first; the positions compared below would otherwise be read
    // before the controls are in place.
    QCoreApplication::processEvents();
    for (const Caption& c : captions) {
        EXPECT_EQ(c.Label->text(), QString::fromLatin1(c.Text));
        // The buddy ties a caption to its control. For the capital and stadium that is the button,
        // not the text beside it, and the same controls must share one left edge, measured in
        // EditPanel's coordinates so that differing parents do not matter.
        EXPECT_EQ(c.Label->buddy(), c.Control) << c.Text;
        // The captioned lines' controls stand one under the other.
        EXPECT_EQ(c.Control->mapTo(page.EditPanel, QPoint(0, 0)).x(),
                  page.edRegion->mapTo(page.EditPanel, QPoint(0, 0)).x())
            << c.Text;
    }

    // The order starts at the state picker and then runs through the tick box and the three
    // ratings, the five controls a save takes its values from in these tests.
    ExpectTabOrder(page.edState,
                   {page.edGroup, page.edImportance, page.edStandard, page.edReputation});
    EXPECT_TRUE(Boxes.All().isEmpty());

    ExpectControlsInsideEditPanel(page);
}

} // namespace
} // namespace testing_support
