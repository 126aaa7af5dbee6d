// The jump buttons of the editor pages, on the real main window after a load.
#include "editors/qnCityFrame.h"
#include "editors/qnClubCompFrame.h"
#include "editors/qnClubFrame.h"
#include "editors/qnContinentFrame.h"
#include "editors/qnNationFrame.h"
#include "editors/qnOfficialFrame.h"
#include "editors/qnStadiumFrame.h"
#include "platform/runtime/RtlErrors.h"
#include "platform/widgets/qnComboBox.h"
#include "platform/widgets/qnJumpButton.h"
#include "platform/widgets/qnRxCalcEdit.h"
#include "shell/qnMain.h"
#include "tests/editors/EditorFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <cstdlib>
#include <functional>
#include <memory>

namespace testing_support {
namespace {

// The id doubles as the record's position in its table throughout this fixture, so a stadium's
// City and NearbyStadium can be written as plain positions. They are stored unchecked, which lets
// a test pass 99 or -1 for a reference that leads nowhere.
TplStadium Stadium(std::int32_t id, std::int32_t city, std::int32_t nearby) {
    TplStadium s = Named<TplStadium>(id, "Ground " + std::to_string(id));
    s.City = city;
    s.NearbyStadium = nearby;
    return s;
}

// Nation starts at -1, outside the nation table, and SetUp then fills it in for the divisions that
// need one. Division 1 keeps -1 and so has a continent but no nation.
TplClubComp Division(std::int32_t id, std::int32_t continent) {
    TplClubComp c = Named<TplClubComp>(id, "Division " + std::to_string(id));
    c.Nation = -1;
    c.Continent = continent;
    return c;
}

// The three division arguments are positions in the competition table and go in the order current,
// last, reserve. Giving a club different numbers for them lets the jump tests tell the three
// buttons apart: club 0 has 0, 2 and 1.
TplClub Club(std::int32_t id, std::int32_t stadium, std::int32_t division, std::int32_t last,
             std::int32_t reserve) {
    TplClub c = Named<TplClub>(id, "Club " + std::to_string(id));
    c.Nation = -1;
    c.Stadium = stadium;
    c.Division = division;
    c.LastDivision = last;
    c.ReserveDivision = reserve;
    // Read back later on the clubs page, where the value 1 is expected to appear as
    // "Professional".
    c.ProfStatus = 1;
    return c;
}

// The capital and the stadium are positions in two different tables. Nation 0 has capital 1 and
// stadium 3, so a button wired to the wrong field would land on the wrong record.
TplNation Nation(std::int32_t id, const std::string& name, std::int32_t continent,
                 std::int32_t capital, std::int32_t stadium) {
    TplNation n = Named<TplNation>(id, name);
    n.Continent = continent;
    n.CapitalCity = capital;
    n.Stadium = stadium;
    return n;
}

// The nation is a position in the nation table. SetUp makes it differ from the city's own id for
// each city (0 to 2, 1 to 0, 2 to 1), so an id passed by mistake in place of the reference shows
// up.
TplCity City(std::int32_t id, const std::string& name, std::int32_t nation) {
    TplCity c = Named<TplCity>(id, name);
    c.Nation = nation;
    return c;
}

// An official has no name text of his own here: FirstName and SecondName hold numbers, set to the
// id, so the two name tables need an entry for each official made. Official 1 goes with the second
// entries, "Al" and "Brun".
TplOfficial Official(std::int32_t id, std::int32_t nation, std::int32_t city) {
    TplOfficial o{};
    o.ID = id;
    o.FirstName = id;
    o.SecondName = id;
    // 1960 is a leap year, so the flag agrees with the year.
    o.DateOfBirth = {.DayOfYear = 0, .Year = 1960, .LeapYear = 1};
    o.Nation = nation;
    o.City = city;
    return o;
}

// Entry for the first and second name tables; the record is zeroed before the text is set, so its
// other fields hold known values.
TplName Name(const std::string& text) {
    TplName n{};
    SetText(n.Name, text);
    return n;
}

// Each test starts from a main window that has loaded a small save through its own load command,
// with no boxes recorded. The tables refer to one another by position, and a few references point
// outside their table on purpose: stadium 2 has city 99, and club 2 has stadium 7 and divisions 3,
// -1 and 9. Changing a record in SetUp therefore changes the numbers expected in the tests below.
class Jumps : public EditorTest {
protected:
    // Held by pointer so that SetUp can create the form after the environment and the save are
    // ready, and TearDown can destroy it before they go.
    std::unique_ptr<TMainForm> Form;
    std::string OldPrefix;
    // Tells a variable that was not set from one set to an empty string; OldPrefix alone would be
    // empty in both cases.
    bool HadPrefix = false;

    void SetUp() override {
        // Has to come first, since the steps below already use the directory, the save builder and
        // the box recorder.
        EditorTest::SetUp();
        // The load command looks for the game in the registry: give it an empty one.
        if (const char* old = std::getenv("WINEPREFIX")) {
            HadPrefix = true;
            // Copied into a string at once, because the pointer from getenv may no longer be valid
            // after the setenv below.
            OldPrefix = old;
        }
        // Made inside the test's own directory, so the prefix is new and empty for each test.
        std::filesystem::create_directory(Dir.File("wine"));
        ::setenv("WINEPREFIX", Dir.File("wine").c_str(), 1);

        // Neither these names nor the officials' are in alphabetical order, and the tests still
        // expect line n of a page to be record n: the lists are taken to follow the file.
        Game.Records(SlotContinents, std::vector<TplContinent>{Named<TplContinent>(0, "Europe"),
                                                               Named<TplContinent>(1, "Asia"),
                                                               Named<TplContinent>(2, "Africa")});
        Game.Records(SlotCities, std::vector<TplCity>{City(0, "Aton", 2), City(1, "Beton", 0),
                                                      City(2, "Ceton", 1)});
        // Each nation's capital lies in that nation: capital 1 of nation 0 is "Beton", whose
        // nation is 0. Gammaria's continent is -1, so the continent jumps use nations 0 and 1.
        Game.Records(SlotNations, std::vector<TplNation>{Nation(0, "Alphaland", 2, 1, 3),
                                                         Nation(1, "Betastan", 0, 2, 0),
                                                         Nation(2, "Gammaria", -1, 0, 1)});
        Game.Records(SlotOfficials, std::vector<TplOfficial>{Official(0, 1, 2), Official(1, 2, 0)});
        Game.Records(SlotFirstNames, std::vector<TplName>{Name("Jo"), Name("Al")});
        Game.Records(SlotSecondNames, std::vector<TplName>{Name("Kell"), Name("Brun")});
        Game.Records(SlotStadiums, std::vector<TplStadium>{Stadium(0, 2, 3), Stadium(1, 0, -1),
                                                           Stadium(2, 99, 1), Stadium(3, 1, 0)});
        std::vector<TplClubComp> divisions = {Division(0, 1), Division(1, 2), Division(2, 0)};
        divisions[0].Nation = 1;
        divisions[2].Nation = 0;
        Game.Records(SlotClubComps, divisions);
        std::vector<TplClub> clubs = {Club(0, 3, 0, 2, 1), Club(1, 1, 2, 1, 0),
                                      Club(2, 7, 3, -1, 9), Club(3, 0, 1, 0, 2)};
        // Clubs 0 and 3 are the two source lines of the club to nation jumps; clubs 1 and 2 keep
        // the -1 set by Club().
        clubs[0].Nation = 2;
        clubs[3].Nation = 1;
        Game.Records(SlotClubs, clubs);
        Game.FillUnread(0x3C);
        // The tables must all be in place by now: the load command further down reads this file,
        // and later changes to the builder would not reach the form.
        Game.WriteTo(SavePath);

        Form = std::make_unique<TMainForm>();
        Form->show();
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // TearDown has to cope with a form in any state, even one not created.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        // Queued before the trigger, because the command asks for its file while trigger() is
        // still running and the test has no chance to answer in between.
        Boxes.OpenAnswers.push_back(QString::fromStdString(SavePath.string()));
        Form->LoadItem()->trigger();
        // The visible page control is taken as the sign that the load succeeded. On failure the
        // text of the boxes is printed, which usually holds the reason.
        ASSERT_TRUE(Form->MainPageControl()->isVisible()) << Boxes.All().join(' ').toStdString();
        // Drops whatever the load recorded, so that the tests can demand an exact list of boxes or
        // none at all.
        Boxes.Clear();
    }

    void TearDown() override {
        // The form goes first, while the prefix and the base fixture it was created under are
        // still in place. Left to the member's destructor, it would outlive both.
        Form.reset();
        if (HadPrefix)
            ::setenv("WINEPREFIX", OldPrefix.c_str(), 1);
        else
            ::unsetenv("WINEPREFIX");
        EditorTest::TearDown();
    }

    // Shows record `line` of a page by View All and a click on its line.
    void ShowOn(QWidget* sheet, TVirtualFrame& frame, int line) {
        // The page is brought to the front before its button and list are clicked, since a mouse
        // click is meant for a visible widget. The caller's source page is thus the current one
        // afterwards.
        Form->MainPageControl()->setCurrentWidget(sheet);
        // Listing all records again makes the line number equal to the record's position, even
        // when an earlier jump left this page with a single line.
        Click(frame.btLoadAll);
        ClickLine(frame, line);
    }
};

// One row of the jump table. The accessors take the form as an argument, so a row holds no widget
// pointers and the lambdas need no captures.
struct JumpCase {
    const char* Name;
    // The source page, the line shown there and the button clicked.
    std::function<QWidget*(TMainForm&)> SourceSheet;
    // The common base class lets one loop handle pages of different types. The lambdas must spell
    // out this return type: without it they would be deduced to return the frame by value, and a
    // widget cannot be copied.
    std::function<TVirtualFrame&(TMainForm&)> Source;
    std::function<qw::TJumpButton*(TMainForm&)> Button;
    std::function<QWidget*(TMainForm&)> TargetSheet;
    std::function<TVirtualFrame&(TMainForm&)> Target;
    // Two jumps, from two source lines, to these target positions.
    int FirstLine, SecondLine;
    // Positions in the target's table, taken from the references written in SetUp. They are
    // compared with the target's record list and, as ids equal positions, with its id field.
    std::int32_t FirstTarget, SecondTarget;
};

TEST_F(Jumps, AJumpShowsTheRecordAloneOnItsPageAndASecondReplacesIt) {
    // The last four numbers of a row are first line, second line, first target, second target. In
    // the first row, 0, 3, 2, 1 means that stadium 0 leads to city 2 and stadium 3 to city 1. The
    // two targets of a row always differ, so a second jump that did nothing would be noticed.
    const std::vector<JumpCase> cases = {
        {"stadium to its city", [](TMainForm& f) { return f.SheetStadium(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.StadiumFrame(); },
         [](TMainForm& f) { return f.StadiumFrame()->btCity; },
         [](TMainForm& f) { return f.SheetCity(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.CityFrame(); }, 0, 3, 2, 1},
        {"stadium to its nearby stadium", [](TMainForm& f) { return f.SheetStadium(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.StadiumFrame(); },
         [](TMainForm& f) { return f.StadiumFrame()->btStadium; },
         [](TMainForm& f) { return f.SheetStadium(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.StadiumFrame(); }, 0, 2, 3, 1},
        {"competition to its continent", [](TMainForm& f) { return f.SheetClubComp(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubCompFrame(); },
         [](TMainForm& f) { return f.ClubCompFrame()->btContinent; },
         [](TMainForm& f) { return f.SheetContinent(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ContinentFrame(); }, 1, 2, 2, 0},
        {"club to its division", [](TMainForm& f) { return f.SheetClub(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); },
         [](TMainForm& f) { return f.ClubFrame()->btDivision; },
         [](TMainForm& f) { return f.SheetClubComp(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubCompFrame(); }, 0, 3, 0, 1},
        {"club to its last division", [](TMainForm& f) { return f.SheetClub(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); },
         [](TMainForm& f) { return f.ClubFrame()->btLastDivision; },
         [](TMainForm& f) { return f.SheetClubComp(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubCompFrame(); }, 0, 1, 2, 1},
        {"club to its reserve division", [](TMainForm& f) { return f.SheetClub(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); },
         [](TMainForm& f) { return f.ClubFrame()->btReserveDivision; },
         [](TMainForm& f) { return f.SheetClubComp(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubCompFrame(); }, 3, 0, 2, 1},
        {"club to its stadium", [](TMainForm& f) { return f.SheetClub(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); },
         [](TMainForm& f) { return f.ClubFrame()->btStadium; },
         [](TMainForm& f) { return f.SheetStadium(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.StadiumFrame(); }, 0, 3, 3, 0},
        {"club to its nation", [](TMainForm& f) { return f.SheetClub(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); },
         [](TMainForm& f) { return f.ClubFrame()->btNation; },
         [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); }, 0, 3, 2, 1},
        {"city to its nation", [](TMainForm& f) { return f.SheetCity(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.CityFrame(); },
         [](TMainForm& f) { return f.CityFrame()->btNation; },
         [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); }, 0, 2, 2, 1},
        {"competition to its nation", [](TMainForm& f) { return f.SheetClubComp(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubCompFrame(); },
         [](TMainForm& f) { return f.ClubCompFrame()->btNation; },
         [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); }, 0, 2, 1, 0},
        {"official to his nation", [](TMainForm& f) { return f.SheetOfficial(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.OfficialFrame(); },
         [](TMainForm& f) { return f.OfficialFrame()->btNation; },
         [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); }, 0, 1, 1, 2},
        {"official to his city", [](TMainForm& f) { return f.SheetOfficial(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.OfficialFrame(); },
         [](TMainForm& f) { return f.OfficialFrame()->btCity; },
         [](TMainForm& f) { return f.SheetCity(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.CityFrame(); }, 0, 1, 2, 0},
        {"nation to its continent", [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); },
         [](TMainForm& f) { return f.NationFrame()->btContinent; },
         [](TMainForm& f) { return f.SheetContinent(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ContinentFrame(); }, 0, 1, 2, 0},
        {"nation to its capital city", [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); },
         [](TMainForm& f) { return f.NationFrame()->btCity; },
         [](TMainForm& f) { return f.SheetCity(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.CityFrame(); }, 0, 2, 1, 0},
        {"nation to its stadium", [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); },
         [](TMainForm& f) { return f.NationFrame()->btStadium; },
         [](TMainForm& f) { return f.SheetStadium(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.StadiumFrame(); }, 0, 1, 3, 0},
    };
    ShowActive(*Form);
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TVirtualFrame& target = c.Target(*Form);
        // The pairs are the two jumps in order. Both land on the same target page, which is not
        // cleared in between, so the second check also shows that the first record has gone.
        for (auto [line, position] :
             {std::pair{c.FirstLine, c.FirstTarget}, std::pair{c.SecondLine, c.SecondTarget}}) {
            ShowOn(c.SourceSheet(*Form), c.Source(*Form), line);
            Click(c.Button(*Form));
            EXPECT_EQ(Form->MainPageControl()->currentWidget(), c.TargetSheet(*Form));
            // The whole list is compared, not just its first entry, so a jump that adds to the
            // records already listed fails here.
            EXPECT_EQ(target.RecordIndexes(), std::vector<std::int32_t>{position});
            EXPECT_EQ(LineCount(target), 1);
            EXPECT_EQ(target.edId->text(), QString::number(position));
            EXPECT_TRUE(Shows(target));
        }
    }
    // Checked once for the whole table: none of the 30 jumps may have raised a box.
    EXPECT_TRUE(Boxes.All().isEmpty());
}

TEST_F(Jumps, AReferenceOutsideItsTableOffersNoJump) {
    ShowActive(*Form);
    // Puts the city page in a known state, all three cities listed and city 1 open, so that a jump
    // taken by mistake would be seen there.
    ShowOn(Form->SheetCity(), *Form->CityFrame(), 1);
    ShowOn(Form->SheetStadium(), *Form->StadiumFrame(), 2); // its city is 99
    // Fatal on purpose: the click below is meant to show that a disabled button does nothing, and
    // would mean something else on an enabled one.
    ASSERT_FALSE(Form->StadiumFrame()->btCity->isEnabled());
    Click(Form->StadiumFrame()->btCity);
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetStadium());
    // Still the full list and city 1 from the start of the test: the click neither turned the page
    // nor touched the target.
    EXPECT_EQ(Form->CityFrame()->RecordIndexes(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Form->CityFrame()->edId->text(), QStringLiteral("1"));
    EXPECT_TRUE(Boxes.All().isEmpty());
}

// Calls the handler directly with a button of the test's own, so the club's position comes from
// the tag alone and not from a source page.
TEST_F(Jumps, AJumpToAClubShowsItAloneOnTheClubsPage) {
    ShowActive(*Form);
    TClubFrame& clubs = *Form->ClubFrame();
    // Matches all four clubs, so the list starts with more than the one line a jump should leave.
    Search(clubs, QStringLiteral("Club"));
    ASSERT_EQ(LineCount(clubs), 4);
    qw::TJumpButton button;
    // Goes down as well as up, so the result cannot come from stepping to the next club.
    for (std::int32_t tag : {2, 0, 3}) {
        SCOPED_TRACE(tag);
        // Moves away from the clubs page on each pass; otherwise the page check would hold from
        // the second pass on without any page turn.
        Form->MainPageControl()->setCurrentWidget(Form->SheetStaff());
        button.SetTag(tag);
        Form->ClubClick(&button);
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetClub());
        EXPECT_EQ(clubs.RecordIndexes(), std::vector<std::int32_t>{tag});
        EXPECT_EQ(Lines(clubs), std::vector<QString>{"Club " + QString::number(tag)});
        EXPECT_EQ(clubs.edId->text(), QString::number(tag));
        // Follows from ProfStatus 1 in Club(), and shows that the fields were filled from the
        // record as well as the id.
        EXPECT_EQ(clubs.edProfStatus->currentText(), QStringLiteral("Professional"));
        EXPECT_TRUE(Shows(clubs));
    }
    // The search box keeps its text.
    EXPECT_EQ(clubs.SearchEdit->text(), QStringLiteral("Club"));
    EXPECT_TRUE(Boxes.All().isEmpty());
}

// Club 2 fails in both directions: stadium 7 and divisions 3 and 9 lie past tables of four and
// three records, while last division -1 lies before the start.
TEST_F(Jumps, AClubsReferencesOutsideTheirTablesOfferNoJump) {
    ShowActive(*Form);
    // Competition 1 and stadium 2 are opened as markers on the two possible target pages. The club
    // page comes last so that it is in front for the clicks.
    ShowOn(Form->SheetClubComp(), *Form->ClubCompFrame(), 1);
    ShowOn(Form->SheetStadium(), *Form->StadiumFrame(), 2);
    ShowOn(Form->SheetClub(), *Form->ClubFrame(), 2); // stadium 7, divisions 3, -1 and 9
    TClubFrame& club = *Form->ClubFrame();
    for (qw::TJumpButton* button :
         {club.btStadium, club.btDivision, club.btLastDivision, club.btReserveDivision}) {
        // The button's name in the trace tells which of the four references failed.
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isEnabled());
        Click(button);
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetClub());
    }
    // The markers are still open, so none of the four clicks reached a target page.
    EXPECT_EQ(Form->ClubCompFrame()->edId->text(), QStringLiteral("1"));
    EXPECT_EQ(Form->StadiumFrame()->edId->text(), QStringLiteral("2"));
    EXPECT_EQ(LineCount(*Form->StadiumFrame()), 4);
    EXPECT_TRUE(Boxes.All().isEmpty());
}

// Drives the handlers past the disabled buttons that guard them on the pages: the handler itself
// must reject the position, and must do so before it turns the page or fills the target.
TEST_F(Jumps, AJumpToAPositionOutsideTheTargetTableShowsNothing) {
    Form->MainPageControl()->setCurrentWidget(Form->SheetStadium());
    qw::TJumpButton button;
    // One step outside the city table on each side, whose valid positions are 0 to 2.
    for (std::int32_t tag : {3, -1}) {
        SCOPED_TRACE(tag);
        button.SetTag(tag);
        EXPECT_THROW(Form->CityClick(&button), rtl::ERangeError);
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetStadium());
        // The city page has not been opened in this test, so a hidden frame means the refused jump
        // left nothing half shown.
        EXPECT_TRUE(Hidden(*Form->CityFrame()));
    }
    for (std::int32_t tag : {4, -1, 1 << 30}) { // the four clubs are 0..3
        SCOPED_TRACE(tag);
        button.SetTag(tag);
        EXPECT_THROW(Form->ClubClick(&button), rtl::ERangeError);
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetStadium());
        EXPECT_TRUE(Hidden(*Form->ClubFrame()));
    }
}

// Turning to another page leaves the field being typed in: a value outside its range is
// refused there with the range message and the page stays, rather than clamped out of sight
// and saved on return.
TEST_F(Jumps, ChoosingAnotherPageRefusesAValueTypedOutsideItsRange) {
    TContinentFrame& page = *Form->ContinentFrame();
    ShowOn(Form->SheetContinent(), page, 0);
    QTabBar* bar = Form->MainPageControl()->tabBar();
    // The middle of the tab's rectangle in the bar's own coordinates, which is what mouseClick
    // expects for the bar.
    const QPoint cities =
        bar->tabRect(Form->MainPageControl()->indexOf(Form->SheetCity())).center();
    // Taken before the typing, to compare with the file after the refused save.
    const Bytes before = FileBytes();
    TypeInto(page.edStrength, QStringLiteral("0.3"));
    // A real click on the tab bar is needed here: setCurrentWidget would turn the page from code,
    // without the user's gesture that is being tested.
    QTest::mouseClick(bar, Qt::LeftButton, {}, cities);
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Value must be between 0.50 and 1.00.")});
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetContinent());
    EXPECT_EQ(QApplication::focusWidget(), page.edStrength);
    // Update is pressed with 0.3 still in the field and the focus left there; neither the file nor
    // the record in memory may take the value.
    PressWithoutFocus(page.btUpdate);
    EXPECT_EQ(FileBytes(), before);
    const double strength = plContinents->Records[0].RegionalStrength;
    // The stored 0 lies outside 0.50 to 1.00 itself, yet showing the record raised no box: the one
    // error recorded above came from the typed value.
    EXPECT_EQ(strength, 0);

    // A value inside the range is taken, and the page turns.
    Boxes.Clear();
    TypeInto(page.edStrength, QStringLiteral("0.6"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, cities);
    EXPECT_TRUE(Boxes.All().isEmpty());
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetCity());
    EXPECT_EQ(page.edStrength->Value(), 0.6);
}

// A jump button takes no focus: a jump first ends the field being typed in on its own page,
// as leaving the field would. A value outside the range is refused there with the range
// message and no jump; one inside is taken, and the jump goes on.
TEST_F(Jumps, AJumpRefusesAValueTypedOutsideItsRangeAndStaysOnItsPage) {
    ShowActive(*Form);
    TNationFrame& page = *Form->NationFrame();
    ShowOn(Form->SheetNation(), page, 1);
    // Opens continent 2 with all three lines listed. Nation 1 belongs to continent 0, so a jump
    // that went through would change both the id and the number of lines.
    ShowOn(Form->SheetContinent(), *Form->ContinentFrame(), 2);
    Form->MainPageControl()->setCurrentWidget(Form->SheetNation());
    // Kept from the loaded record rather than written as a number, since SetUp does not choose
    // this value.
    const std::uint8_t stored = plNations->Records[1].GameImportance;
    const Bytes before = FileBytes();
    QWidget* pageAtBox = nullptr;
    // Notes which page is in front at the moment the box opens. Checking only afterwards would
    // miss a jump that turned the page and then came back.
    Boxes.OnBox = [&] { pageAtBox = Form->MainPageControl()->currentWidget(); };

    // One byte holds the stored value, so 300 cut down to it would become 300 - 256 = 44. The
    // refusal keeps such a number out of the record.
    TypeInto(page.edImportance, QStringLiteral("300"));
    Click(page.btContinent);
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Value must be between 0 and 255.")});
    EXPECT_TRUE(Boxes.Messages.isEmpty());
    EXPECT_EQ(pageAtBox, Form->SheetNation());
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetNation());
    EXPECT_EQ(QApplication::focusWidget(), page.edImportance);
    // The refused text stays for the user to correct; it is not clamped to 255 or put back to the
    // old value.
    EXPECT_EQ(page.edImportance->text(), QStringLiteral("300"));
    EXPECT_EQ(Form->ContinentFrame()->edId->text(), QStringLiteral("2")); // no jump
    EXPECT_EQ(LineCount(*Form->ContinentFrame()), 3);
    PressWithoutFocus(page.btUpdate);
    EXPECT_EQ(plNations->Records[1].GameImportance, stored);
    EXPECT_EQ(FileBytes(), before);

    Boxes.Clear();
    TypeInto(page.edImportance, QStringLiteral("42"));
    Click(page.btContinent);
    EXPECT_TRUE(Boxes.All().isEmpty());
    // Fatal, because the rest of the test relies on the jump having left the nation page.
    ASSERT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetContinent());
    EXPECT_EQ(Form->ContinentFrame()->RecordIndexes(), std::vector<std::int32_t>{0});
    Form->MainPageControl()->setCurrentWidget(Form->SheetNation());
    // The jump took 42 into the field; it is this Update, after returning to the page, that the
    // test relies on to put it into the record.
    Click(page.btUpdate);
    EXPECT_TRUE(Boxes.All().isEmpty());
    const std::uint8_t saved = plNations->Records[1].GameImportance;
    EXPECT_EQ(saved, 42);
}

// An editable picker holding typed text that is no choice is refused on its own page, with the
// page in front, and takes its first item, before the jump, or the turn of a tab, goes on.
TEST_F(Jumps, APickerHoldingTextThatIsNoChoiceIsRefusedOnItsOwnPageFirst) {
    ShowActive(*Form);
    TOfficialFrame& page = *Form->OfficialFrame();
    QTabBar* bar = Form->MainPageControl()->tabBar();
    const QPoint citiesTab =
        bar->tabRect(Form->MainPageControl()->indexOf(Form->SheetCity())).center();
    // Two ways off the page that end on the same city page, so one set of checks serves both.
    struct TLeave {
        const char* Name;
        std::function<void()> Leave;
    };
    const TLeave leaves[] = {
        {"jump to his city", [&] { Click(page.btCity); }},
        {"click on another tab", [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, citiesTab); }},
    };
    for (const TLeave& leave : leaves) {
        SCOPED_TRACE(leave.Name);
        // Opens the official again on each pass: the previous one ended on the city page with the
        // picker moved to its first item.
        ShowOn(Form->SheetOfficial(), page, 0);
        Boxes.Clear();
        QWidget* pageAtBox = nullptr;
        bool pageShownAtBox = false;
        Boxes.OnBox = [&] {
            pageAtBox = Form->MainPageControl()->currentWidget();
            pageShownAtBox = page.isVisible();
        };
        page.edNation->setFocus(Qt::TabFocusReason);
        // With everything selected the typed keys replace the nation's name instead of being added
        // to it.
        page.edNation->lineEdit()->selectAll();
        QTest::keyClicks(page.edNation->lineEdit(), QStringLiteral("Nowhere"));
        // Guards the premise: "Nowhere" matches none of the three nations, so the picker must have
        // no item before the page is left.
        ASSERT_EQ(page.edNation->ItemIndex(), -1);
        leave.Leave();
        // Exactly one box, and among the messages rather than the errors, which is where the
        // number fields' refusals go.
        EXPECT_EQ(Boxes.Messages, QStringList{QStringLiteral("Choose value from list!")});
        EXPECT_TRUE(Boxes.Errors.isEmpty());
        EXPECT_EQ(pageAtBox, Form->SheetOfficial());
        EXPECT_TRUE(pageShownAtBox);
        // Official 0 has nation 1, so item 0 is a real change made by the refusal and not the old
        // choice coming back.
        EXPECT_EQ(page.edNation->ItemIndex(), 0);
        // Unlike a refused number, the picker's refusal does not hold the user back: the jump or
        // tab turn still goes through.
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetCity());
        // The callback refers to variables of this pass, so it is detached before they go out of
        // scope and the next pass opens its page.
        Boxes.OnBox = nullptr;
    }
}

// Only what turns the page ends the typing first: a press of another button on another tab, a
// click on the tab in front and a wheel short of a notch leave a refused number, and a picker's
// text that is no choice, as they are, without a box.
TEST_F(Jumps, APressOrWheelOnThePageTabsThatTurnsNoPageLeavesTheTypingAlone) {
    ShowActive(*Form);
    QTabWidget* pages = Form->MainPageControl();
    TContinentFrame& continents = *Form->ContinentFrame();
    TOfficialFrame& officials = *Form->OfficialFrame();
    // Pairs a way of typing with what must survive it. Edit and Typed are kept apart from the
    // typing itself because a picker's text sits in its inner line edit, while the number field is
    // a line edit already.
    struct TTyping {
        const char* Name;
        QWidget* Sheet;
        TVirtualFrame* Frame;
        std::function<void()> Type;
        QLineEdit* Edit; // the line typed in
        const char* Typed;
    };
    const TTyping typings[] = {
        {"a number outside its range", Form->SheetContinent(), &continents,
         [&] { TypeInto(continents.edStrength, QStringLiteral("0.3")); }, continents.edStrength,
         "0.3"},
        {"a picker's text that is no choice", Form->SheetOfficial(), &officials,
         [&] {
             officials.edNation->setFocus(Qt::TabFocusReason);
             officials.edNation->lineEdit()->selectAll();
             QTest::keyClicks(officials.edNation->lineEdit(), QStringLiteral("Nowhere"));
         },
         officials.edNation->lineEdit(), "Nowhere"},
    };
    // The sheet is passed to each gesture because the tab in front depends on the typing; the
    // other gestures ignore it.
    const std::pair<const char*, std::function<void(QWidget*)>> gestures[] = {
        {"right click on another tab",
         [&](QWidget*) { ClickOnTab(pages, Form->SheetCity(), Qt::RightButton); }},
        {"middle click on another tab",
         [&](QWidget*) { ClickOnTab(pages, Form->SheetCity(), Qt::MiddleButton); }},
        {"click on the tab in front", [&](QWidget* sheet) { ClickOnTab(pages, sheet); }},
        {"half a notch of the wheel each way",
         [&](QWidget*) {
             // A notch is 120 units, so 60 is half of one. The opposite turn brings the sum back
             // to 0, leaving no half notch to add to the full one sent later.
             TurnWheel(pages, 60);
             TurnWheel(pages, -60);
         }},
    };
    for (const TTyping& typing : typings) {
        SCOPED_TRACE(typing.Name);
        ShowOn(typing.Sheet, *typing.Frame, 0);
        typing.Type();
        // Remembered after the typing, so the same check fits both the number field and the
        // picker.
        QWidget* focus = QApplication::focusWidget();
        // The gestures follow one another without typing again, so each also depends on the one
        // before having left the text alone.
        for (const auto& [name, gesture] : gestures) {
            SCOPED_TRACE(name);
            gesture(typing.Sheet);
            EXPECT_TRUE(Boxes.All().isEmpty()) << Boxes.All().join(' ').toStdString();
            EXPECT_EQ(pages->currentWidget(), typing.Sheet);
            EXPECT_EQ(QApplication::focusWidget(), focus);
            EXPECT_EQ(typing.Edit->text(), QString::fromLatin1(typing.Typed));
        }
        // Unchanged text is not enough for the picker: -1 shows that it was not quietly moved to
        // its first item either.
        if (typing.Frame == &officials) {
            EXPECT_EQ(officials.edNation->ItemIndex(), -1);
        }
        // A whole notch down turns the page: the typing is ended first.
        TurnWheel(pages, -120);
        // One box for either typing, an error for the number or a message for the picker, so the
        // total is counted and not a single kind.
        EXPECT_EQ(Boxes.All().size(), 1);
        Boxes.Clear();
    }
}

// A relation list pressed without moving the focus (a screen reader's press) ends the typing
// on its page first, like a jump.
TEST_F(Jumps, ARelationListPressedWithoutFocusRefusesAValueTypedOutsideItsRange) {
    ShowActive(*Form);
    TContinentFrame& page = *Form->ContinentFrame();
    ShowOn(Form->SheetContinent(), page, 0);
    TypeInto(page.edStrength, QStringLiteral("0.3"));
    PressWithoutFocus(page.btListNation);
    EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Value must be between 0.50 and 1.00.")});
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetContinent());
    EXPECT_EQ(QApplication::focusWidget(), page.edStrength);
    // The nation page has shown no record yet in this test, so anything on it would come from a
    // list that should have been refused.
    EXPECT_FALSE(Shows(*Form->NationFrame()));

    Boxes.Clear();
    TypeInto(page.edStrength, QStringLiteral("0.6"));
    PressWithoutFocus(page.btListNation);
    EXPECT_TRUE(Boxes.All().isEmpty());
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetNation());
    // Nation 1 is the one nation whose continent is 0; nations 0 and 2 have 2 and -1.
    EXPECT_EQ(Form->NationFrame()->RecordIndexes(), std::vector<std::int32_t>{1});
    EXPECT_EQ(page.edStrength->Value(), 0.6);
}

// The batch commands hide no page: the field being typed in keeps its text and its page through
// the question and the run, and its range test still comes when it is left or saved.
TEST_F(Jumps, ABatchCommandLeavesTheFieldBeingTypedInToItsPage) {
    ShowActive(*Form);
    TNationFrame& page = *Form->NationFrame();
    ShowOn(Form->SheetNation(), page, 1);
    // Both commands run against the same open record, so the second pass also starts from a field
    // that was refused at the end of the first.
    for (QAction* command : {Form->DoIt1(), Form->DoIt2()}) {
        SCOPED_TRACE(command->objectName().toStdString());
        // Removes the range error left by the previous pass, so that the counts below belong to
        // this command.
        Boxes.Clear();
        TypeInto(page.edImportance, QStringLiteral("300"));
        // The answer has to be waiting before the trigger, as the question is asked while the
        // command runs.
        Boxes.ConfirmAnswers.push_back(true);
        command->trigger();
        EXPECT_EQ(Boxes.Confirmations.size(), 1);
        EXPECT_TRUE(Boxes.Messages.isEmpty());
        EXPECT_TRUE(Boxes.Errors.isEmpty());
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetNation());
        EXPECT_EQ(QApplication::focusWidget(), page.edImportance);
        EXPECT_EQ(page.edImportance->text(), QStringLiteral("300"));
        // Saving is where the range test comes due: the 300 that survived the command is refused
        // now, with the usual message.
        PressWithoutFocus(page.btUpdate);
        EXPECT_EQ(Boxes.Errors, QStringList{QStringLiteral("Value must be between 0 and 255.")});
    }
}

} // namespace
} // namespace testing_support
