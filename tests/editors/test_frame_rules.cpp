// What each of the four editors shows and saves of its own.
#include "platform/widgets/qnFonts.h"
#include "platform/widgets/qnJumpButton.h"
#include "tests/editors/PageTraits.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>

#include <functional>
#include <memory>

namespace testing_support {
namespace {

// Every control of a page is found under its name.
struct NamedControls {
    // Printed as the trace of a failed check; the lookup doesn't use it.
    const char* Page;
    // A factory rather than a finished widget, so that the test holds one page at a time and frees
    // it before the next is built.
    std::function<QWidget*()> Make;
    // Just what the page adds of its own; the names common to the pages come from the base list in
    // the test.
    std::vector<const char*> Names;
};

// findChildren looks through nested panels too, so a control is found wherever it sits. The count
// must be exactly 1: a control without its name gives 0, and a name given to two controls gives 2.
// A control renamed or removed on a page has to be changed here as well.
TEST(EditorLayout, EveryControlCarriesItsName) {
    const std::vector<const char*> base = {"ItemsList", "EditPanel",  "ButtonPanel",
                                           "btUpdate",  "SearchEdit", "BottomPanel",
                                           "btLoadAll", "edId",       "edName"};
    const std::vector<NamedControls> pages = {
        {"continents",
         [] { return new TContinentFrame; },
         {"edStrength", "edFederation", "laRegionalStrength", "btListNation"}},
        {"officials",
         [] { return new TOfficialFrame; },
         {"laNation",   "edNation", "laDateOfBirth", "edDateOfBirth", "laCity",  "edCity",
          "EditsPanel", "laA0",     "laA2",          "laA3",          "laA4",    "laA5",
          "laA6",       "laA1",     "laG0",          "laG1",          "laG2",    "edA0",
          "edA1",       "edA2",     "edA3",          "edA4",          "edA5",    "edA6",
          "edG0",       "edG1",     "edG2",          "btCity",        "btNation"}},
        {"cities",
         [] { return new TCityFrame; },
         {"laCoords", "edCoords", "laAttraction", "edAttraction", "edNation", "btNation"}},
        {"nations",
         [] { return new TNationFrame; },
         {"edContinent",  "btContinent",  "laNumberC",  "edNumberC",   "laNumberS",
          "edNumberS",    "laRegion",     "edRegion",   "laFLanguage", "laCity",
          "btCity",       "edState",      "laState",    "edGroup",     "edCity",
          "laImportance", "edImportance", "laStandard", "edStandard",  "laReputation",
          "edReputation", "edLanguage",   "btListClub", "btListStaff", "laStadium",
          "edSelected",   "btStadium",    "edStadium"}},
        {"stadiums",
         [] { return new TStadiumFrame; },
         {"laCity", "btCity", "edCity", "CapGroupBox", "laSeatCap", "laExpCap", "edCap",
          "edSeatCap", "edExpCap", "laNearby", "btStadium", "edNearby", "edCovered",
          "edUnderSoilHeating"}},
        {"club competitions",
         [] { return new TClubCompFrame; },
         {"btNation", "edNation", "btContinent", "edContinent", "btListClub", "laReputation",
          "edReputation"}},
        {"clubs",
         [] { return new TClubFrame; },
         {"btNation",
          "edNation",
          "edProfStatus",
          "laMatchDay",
          "edHomeMatchDay",
          "laDiv",
          "btDivision",
          "edDivision",
          "laLastDiv",
          "btLastDivision",
          "edLastDivision",
          "laResDiv",
          "btReserveDivision",
          "edReserveDivision",
          "AttGroupBox",
          "laAvgAtt",
          "edAvgAtt",
          "laMinAtt",
          "edMinAtt",
          "laMaxAtt",
          "edMaxAtt",
          "laStadium",
          "btStadium",
          "edStadium",
          "laTrain",
          "edTrain",
          "laRep",
          "edRep",
          "btListStaff"}},
        {"staff",
         [] { return new TStaffFrame; },
         {"edId2",
          "StaffPages",
          "StaffSheet",
          "PlayerSheet",
          "NonPlayerSheet",
          "PrefSheet",
          "laBorn",
          "edDateOfBirth",
          "btNation1",
          "edNation",
          "btNation2",
          "edSecondNation",
          "laIC",
          "edIntA",
          "laIG",
          "edIntG",
          "btClub",
          "edClub",
          "EditsStaffPanel",
          "EditsPGeneralPanel",
          "EditsPositionPanel",
          "EditsNGeneralPanel",
          "laFormation",
          "edFormation",
          "EditsNAttributesPanel",
          "laFC",
          "laDC",
          "laFS",
          "laDS",
          "edFC1",
          "edFC2",
          "edFC3",
          "edDC1",
          "edDC2",
          "edDC3",
          "edFS1",
          "edFS2",
          "edFS3",
          "edDS1",
          "edDS2",
          "edDS3",
          "Label1",
          "sAbility",
          "Label2",
          "sPotencial",
          "Label3",
          "sReputation",
          "btSearch"}},
    };
    for (const NamedControls& page : pages) {
        SCOPED_TRACE(page.Page);
        std::unique_ptr<QWidget> frame(page.Make());
        // A fresh copy for each page. Appending to base itself would ask the cities page for the
        // controls of the continents page too.
        std::vector<const char*> names = base;
        names.insert(names.end(), page.Names.begin(), page.Names.end());
        for (const char* name : names)
            EXPECT_EQ(frame->findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1) << name;
    }
}

// The darkness of a label as drawn: the sum over its pixels of how far each is from white.
long Ink(QLabel* label) {
    // The sum is over the whole label, background included, so it compares two labels fairly just
    // when they have the same size, text and colours. A white pixel adds 0 and a black one 255.
    const QImage image = label->grab().toImage();
    long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// Weight is measured from the drawn pixels and not read from the font's settings, because a bold
// flag alone doesn't prove that the drawn text got heavier.
TEST(EditorLayout, ValueLabelsAreDrawnVisiblyBolderThanTheirCaptions) {
    // Has to run before the page is built and its font is looked up below.
    qw::RegisterPlatformFonts(); // as the program does at start
    TCityFrame page;
    // QFontInfo tells which family was really matched, where page.font() would repeat the one
    // asked for. With a substitute font the ratio checked below means nothing, so the test is
    // skipped rather than failed.
    if (QFontInfo(page.font()).family() != QStringLiteral("Tahoma"))
        GTEST_SKIP() << "fonts-wine is not installed";
    page.show();
    // The caption and the three value labels get the same text, size and colours, which leaves the
    // font as the cause of a difference in ink.
    for (QLabel* label : {page.laAttraction, page.edCoords, page.edId, page.edName}) {
        label->setText(QStringLiteral("Attraction 12, Nation"));
        label->setFixedSize(200, 20);
        QPalette palette = label->palette();
        // A white background adds nothing to the ink. It is painted because of
        // setAutoFillBackground below; otherwise the label would show what lies behind it.
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
    }
    const long caption = Ink(page.laAttraction);
    // Without ink in the caption the limit below would be 0, and a single grey pixel would pass as
    // bold.
    ASSERT_GT(caption, 0);
    for (QLabel* bold : {page.edCoords, page.edId, page.edName}) {
        SCOPED_TRACE(bold->objectName().toStdString());
        // At least a quarter more ink is asked for, so that smoothing at the edges can't pass for
        // bold. The product comes before the division to keep the integer arithmetic exact enough:
        // a caption of 1000 needs more than 1250, while 5 / 4 taken first would be 1.
        EXPECT_GT(Ink(bold), caption * 5 / 4);
    }
}

class ContinentRules : public PageTest<ContinentPage> {};

// The separators stay even where a part is empty. In the second case the code and the other name
// are empty, so "Europe" is followed by two bare separators, and a federation without both names
// still gives " / ".
TEST_F(ContinentRules, NameAndFederationLinesJoinTheirPartsWithSlashes) {
    struct Case {
        const char *Name, *Code, *AltName, *Federation, *FederationShort;
        const char *NameLine, *FederationLine;
    };
    const std::vector<Case> cases = {
        {"Europe", "EUR", "Old World", "Union of Football", "UoF", "Europe / EUR / Old World",
         "Union of Football / UoF"},
        {"Europe", "", "", "", "", "Europe /  / ", " / "},
        {"Oceania", "OCEA", "", "Oceania Federation", "OFC", "Oceania / OCEA / ",
         "Oceania Federation / OFC"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The loop index serves as the record's ID, which is what edId is compared with below.
        TplContinent c = ContinentPage::Make(static_cast<std::int32_t>(i), cases[i].Name);
        SetText(c.Code, cases[i].Code);
        SetText(c.AltName, cases[i].AltName);
        SetText(c.FederationName, cases[i].Federation);
        SetText(c.FederationShortName, cases[i].FederationShort);
        Stored.push_back(c);
    }
    // Stored has to be complete by now, since this opens the page on the records it holds.
    OpenWithStored();
    // View All puts record i on line i. ShowItem takes a line of the list and not a table
    // position, so the loop below depends on this.
    Click(Editor->btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].NameLine);
        Editor->ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(Editor->edId->text(), QString::number(i));
        EXPECT_EQ(Editor->edName->text(), QString::fromLatin1(cases[i].NameLine));
        EXPECT_EQ(Editor->edFederation->text(), QString::fromLatin1(cases[i].FederationLine));
    }
    // The page itself is not shown in this test, so isVisible would be false for its children.
    // isVisibleTo asks whether the button would appear if the page did.
    EXPECT_TRUE(Editor->btListNation->isVisibleTo(&*Editor));
    EXPECT_TRUE(Editor->btListNation->isEnabled());
}

class CityRules : public PageTest<CityPage> {};

// Three decimals, at least two digits before the separator, and the minus kept in front of the
// padding: -0.25 becomes -00.250. The comma between the two numbers is the same in both locales,
// so German text has three commas.
TEST_F(CityRules, CoordinatesUseTheLocalesDecimalSeparator) {
    struct Case {
        double Latitude, Longitude;
        QLocale Locale;
        const char* Shown;
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    // The last two rows are about rounding. -0.0004 rounds to zero and loses its minus. 51.0625
    // lies exactly halfway in binary and is rounded away from zero to 51.063, where rounding half
    // to even would give 51.062.
    const std::vector<Case> cases = {
        {51.5, -0.25, QLocale::c(), "51.500, -00.250"},
        {51.5, -0.25, german, "51,500, -00,250"},
        {5.0, 123.4567, QLocale::c(), "05.000, 123.457"},
        {-33.8688, 151.2093, german, "-33,869, 151,209"},
        {0.0, -0.0004, QLocale::c(), "00.000, 00.000"},
        {51.0625, -0.0625, QLocale::c(), "51.063, -00.063"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplCity c = CityPage::Make(static_cast<std::int32_t>(i), "City");
        c.Latitude = cases[i].Latitude;
        c.Longitude = cases[i].Longitude;
        Stored.push_back(c);
    }
    OpenWithStored();
    Click(Editor->btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Shown);
        // Set before ShowItem, because the text is made when the record is shown. View All has
        // already shown record 0 once, under the locale of that moment, and the first pass shows
        // it again.
        QLocale::setDefault(cases[i].Locale);
        Editor->ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(Editor->edCoords->text(), QString::fromLatin1(cases[i].Shown));
    }
    EXPECT_EQ(Editor->laCoords->text(), QStringLiteral("Lantitude, Longitude"));
}

// The line takes the nation's short name: record 0 must read "Alpha" and not "Republic of Alpha".
TEST_F(CityRules, TheNationLineNamesANationOfTheTableOrNone) {
    TplNation first = Named<TplNation>(0, "Republic of Alpha");
    SetText(first.ShortName, "Alpha");
    TplNation second = Named<TplNation>(1, "Kingdom of Beta");
    // A hex escape runs on as long as hex digits follow. It ends here because 't' is none, so the
    // literal needs no split.
    SetText(second.ShortName, "B\xE9ta"); // "Béta"
    Game.Records(SlotNations, std::vector<TplNation>{first, second});

    struct Case {
        std::int32_t Nation;
        QString Shown;
        bool Jumps;
    };
    // With two nations in the table, 2 is the first position past its end and -1 lies before its
    // start. 1 << 30 would overflow 32 bits if it were multiplied by the record size before being
    // checked.
    const std::vector<Case> cases = {
        {0, QStringLiteral("Alpha"), true},       {1, QStringLiteral("Béta"), true},
        {-1, QStringLiteral("none"), false},      {2, QStringLiteral("none"), false},
        {1 << 30, QStringLiteral("none"), false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplCity c = CityPage::Make(static_cast<std::int32_t>(i), "City");
        c.Nation = cases[i].Nation;
        Stored.push_back(c);
    }
    OpenWithStored();
    Click(Editor->btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Nation);
        Editor->ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(Editor->edNation->text(), cases[i].Shown);
        // The button takes over the stored number even when it names no nation, and is merely
        // disabled then. The stadium page's btStadium and the competition page's btNation behave
        // differently: they keep their earlier Tag.
        EXPECT_EQ(Editor->btNation->Tag(), cases[i].Nation);
        EXPECT_EQ(Editor->btNation->isEnabled(), cases[i].Jumps);
    }
}

class StadiumRules : public PageTest<StadiumPage> {};

// Saving rewrites both flags even when the user touched neither: in the first case a stored 1
// comes back as 255 without a click. A click toggles what is shown, so 255 becomes 0 and 0 becomes
// 255.
TEST_F(StadiumRules, AFlagReadsSetForAnyByteButZeroAndIsSavedAs255) {
    struct Case {
        std::uint8_t Covered, Heating;
        bool ClickCovered, ClickHeating;
        std::uint8_t SavedCovered, SavedHeating;
    };
    const std::vector<Case> cases = {
        {1, 0, false, false, 255, 0}, {0, 7, false, false, 0, 255},    {255, 255, true, true, 0, 0},
        {0, 0, true, false, 255, 0},  {128, 0, false, true, 255, 255},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplStadium s = StadiumPage::Make(static_cast<std::int32_t>(i), "Ground");
        s.Covered = cases[i].Covered;
        s.UnderSoilHeating = cases[i].Heating;
        Stored.push_back(s);
    }
    OpenWithStored();
    ShowActive(*Editor);
    Click(Editor->btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Makes record i the shown one, which is the record that Save writes.
        ClickLine(*Editor, static_cast<int>(i));
        EXPECT_EQ(Editor->edCovered->isChecked(), cases[i].Covered != 0);
        EXPECT_EQ(Editor->edUnderSoilHeating->isChecked(), cases[i].Heating != 0);
        if (cases[i].ClickCovered)
            Click(Editor->edCovered);
        if (cases[i].ClickHeating)
            Click(Editor->edUnderSoilHeating);
        Click(Editor->btUpdate);
        // The expected record is the stored one with two bytes replaced. Comparing all its bytes
        // also proves that Save left the other fields as they were.
        TplStadium expected = Stored[i];
        expected.Covered = cases[i].SavedCovered;
        expected.UnderSoilHeating = cases[i].SavedHeating;
        EXPECT_EQ(Slice(FileBytes(), Place(static_cast<int>(i)), sizeof(TplStadium)),
                  BytesOf(expected));
    }
}

TEST_F(StadiumRules, TheCityAndNearbyStadiumLinesNameRecordsOfTheirTablesOrNone) {
    Game.Records(SlotCities, std::vector<TplCity>{Named<TplCity>(0, "Wembley Town")});
    struct Case {
        std::int32_t City, Nearby;
        QString CityShown;
        bool CityJumps;
        QString NearbyShown;
        bool NearbyJumps;
        std::int32_t NearbyTag; // a button without a stadium keeps the Tag it had
    };
    // Six stadiums but one city, so a nearby stadium of 6 and a city of 1 are each the first
    // position past their table. The order of the rows matters for NearbyTag: row 1 has no stadium
    // and keeps the 1 of row 0, rows 3 and 4 keep the 0 of row 2, and row 5 sets 4.
    const std::vector<Case> cases = {
        {0, 1, QStringLiteral("Wembley Town"), true, QStringLiteral("Ground 1"), true, 1},
        {-1, -1, QStringLiteral("none"), false, QStringLiteral("none"), false, 1},
        {1, 0, QStringLiteral("none"), false, QStringLiteral("Ground 0"), true, 0},
        {0, 6, QStringLiteral("Wembley Town"), true, QStringLiteral("none"), false, 0},
        {7, -2, QStringLiteral("none"), false, QStringLiteral("none"), false, 0},
        {0, 4, QStringLiteral("Wembley Town"), true, QStringLiteral("Ground 4"), true, 4},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplStadium s =
            StadiumPage::Make(static_cast<std::int32_t>(i), "Ground " + std::to_string(i));
        s.City = cases[i].City;
        s.NearbyStadium = cases[i].Nearby;
        Stored.push_back(s);
    }
    OpenWithStored();
    Click(Editor->btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Editor->ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(Editor->edCity->text(), cases[i].CityShown);
        EXPECT_EQ(Editor->btCity->isEnabled(), cases[i].CityJumps);
        // Unlike btStadium, btCity takes the stored number in each row, 7 and -1 included.
        EXPECT_EQ(Editor->btCity->Tag(), cases[i].City);
        EXPECT_EQ(Editor->edNearby->text(), cases[i].NearbyShown);
        EXPECT_EQ(Editor->btStadium->isEnabled(), cases[i].NearbyJumps);
        EXPECT_EQ(Editor->btStadium->Tag(), cases[i].NearbyTag);
    }
    // Saving writes both references back as they were.
    Click(Editor->btUpdate);
    // Place 5 because the loop ended with the last record shown. Nothing was edited, so its bytes
    // must equal the stored ones.
    EXPECT_EQ(Slice(FileBytes(), Place(5), sizeof(TplStadium)), StoredBytes(5));
}

TEST_F(StadiumRules, TabGoesThroughTheCapacitiesAndFlagsInOrder) {
    OpenWith({"Ground"});
    ShowActive(*Editor);
    Click(Editor->btLoadAll);
    EXPECT_EQ(Editor->CapGroupBox->title(), QStringLiteral("Capacity"));
    EXPECT_EQ(Editor->edCap->text(), QStringLiteral("30,000"));
    // The starting point; the walk below begins with the field that follows this one.
    Editor->edCap->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> order = {Editor->edSeatCap, Editor->edExpCap, Editor->edCovered,
                                         Editor->edUnderSoilHeating};
    for (QWidget* next : order) {
        // The key goes to whichever widget has the focus now, so each step starts where the last
        // one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Leaving a field checks its value, so a tab through untouched fields must not bring up a
    // message.
    EXPECT_TRUE(Boxes.All().isEmpty());
}

class ClubCompRules : public PageTest<ClubCompPage> {};

// The search reads the long name, with case respected. "PRE" stands in the first record's code but
// finds nothing, and "Premier" and "Cup" hit because the long names contain them too.
TEST_F(ClubCompRules, TheNameLineAndTheSearchByNameOnly) {
    TplClubComp premier = ClubCompPage::Make(0, "Premier Division");
    SetText(premier.ShortName, "Premier");
    SetText(premier.Code, "PRE");
    TplClubComp cup = ClubCompPage::Make(1, "National Cup");
    SetText(cup.ShortName, "Cup");
    SetText(cup.Code, "");
    Stored = {premier, cup};
    OpenWithStored();

    struct Case {
        const char* Text;
        std::vector<std::int32_t> Hits;
    };
    const std::vector<Case> cases = {
        {"Premier", {0}}, {"PRE", {}}, {"Division", {0}}, {"Cup", {1}}, {"division", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Search(*Editor, QString::fromLatin1(c.Text));
        EXPECT_EQ(Editor->RecordIndexes(), c.Hits);
    }
    // A search shows its first hit at once, so the name line can be read without clicking the
    // list.
    Search(*Editor, QStringLiteral("Premier"));
    EXPECT_EQ(Editor->edName->text(), QStringLiteral("Premier Division / Premier / PRE"));
    Search(*Editor, QStringLiteral("Cup"));
    EXPECT_EQ(Editor->edName->text(), QStringLiteral("National Cup / Cup / "));
    EXPECT_TRUE(Editor->btListClub->isVisibleTo(&*Editor));
    EXPECT_TRUE(Editor->btListClub->isEnabled());
}

// The two tables differ in length on purpose: 2 is a valid continent in row 0 but past the end of
// the nations in row 3. A line that checked against the other table would fail in one of these
// rows.
TEST_F(ClubCompRules, NationAndContinentLinesNameRecordsOfTheirTablesOrNone) {
    Game.Records(SlotNations, std::vector<TplNation>{Named<TplNation>(0, "Alphaland"),
                                                     Named<TplNation>(1, "Betastan")});
    Game.Records(SlotContinents, std::vector<TplContinent>{Named<TplContinent>(0, "Europe"),
                                                           Named<TplContinent>(1, "Asia"),
                                                           Named<TplContinent>(2, "Africa")});
    struct Case {
        std::int32_t Nation, Continent;
        QString NationShown;
        std::int32_t NationTag; // -99: not yet given one
        QString ContinentShown;
        std::int32_t ContinentTag;
    };
    const QString none = QStringLiteral("none");
    // The rows build on each other through the Tags. Row 0 has no nation, so btNation keeps the
    // -99 set below; row 1 sets 1, which rows 2 and 3 keep; row 4 sets 0. btContinent goes 2, 0,
    // 0, 0, 1 in the same way.
    const std::vector<Case> cases = {
        {-1, 2, none, -99, QStringLiteral("Africa"), 2},
        {1, 0, QStringLiteral("Betastan"), 1, QStringLiteral("Europe"), 0},
        {-4, -7, none, 1, none, 0},
        {2, 3, none, 1, none, 0},
        {0, 1, QStringLiteral("Alphaland"), 0, QStringLiteral("Asia"), 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TplClubComp c = ClubCompPage::Make(static_cast<std::int32_t>(i), "Division");
        c.Nation = cases[i].Nation;
        c.Continent = cases[i].Continent;
        Stored.push_back(c);
    }
    OpenWithStored();
    // Must come before View All, which already shows record 0. An unlikely number makes it visible
    // that a record without a nation leaves the Tag alone.
    Editor->btNation->SetTag(-99);
    Click(Editor->btLoadAll);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Editor->ShowItem(static_cast<std::int32_t>(i));
        EXPECT_EQ(Editor->edNation->text(), cases[i].NationShown);
        EXPECT_EQ(Editor->btNation->isEnabled(), cases[i].NationShown != none);
        EXPECT_EQ(Editor->btNation->Tag(), cases[i].NationTag);
        EXPECT_EQ(Editor->edContinent->text(), cases[i].ContinentShown);
        EXPECT_EQ(Editor->btContinent->isEnabled(), cases[i].ContinentShown != none);
        EXPECT_EQ(Editor->btContinent->Tag(), cases[i].ContinentTag);
    }
}

} // namespace
} // namespace testing_support
