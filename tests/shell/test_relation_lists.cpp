// The relation buttons on the real main window after a load: the target page lists the
// referring records in table order and shows the first; a list without hits keeps the page.
#include "editors/qnClubCompFrame.h"
#include "editors/qnClubFrame.h"
#include "editors/qnContinentFrame.h"
#include "editors/qnNationFrame.h"
#include "editors/qnStaffFrame.h"
#include "tests/editors/EditorFixture.h"
#include "tests/shell/ShellFixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace testing_support;

namespace {

using Positions = std::vector<std::int32_t>;

TplNation NationOf(int position, std::int32_t continent) {
    TplNation n = Named<TplNation>(position, "Nation " + std::to_string(position));
    n.Continent = continent;
    n.NumberOfClubs = 1; // "List Clubs" on, whatever the clubs say
    n.NumberOfStaff = 1;
    return n;
}

// Clubs and competitions carry IDs apart from their positions: those pages show the ID,
// and the lists go by the position of the record shown.
constexpr std::int32_t IdBase = 40;

TplClub ClubOf(int position, std::int32_t nation, std::int32_t division, std::int32_t last,
               std::int32_t reserve) {
    TplClub c = Named<TplClub>(IdBase + position, "Club " + std::to_string(position));
    c.Nation = nation;
    c.Division = division;
    c.LastDivision = last;
    c.ReserveDivision = reserve;
    c.ProfStatus = 1;
    for (int k = 0; k < 71; ++k)
        c.StaffSlots[k] = -1;
    return c;
}

TplClubComp DivisionOf(int position) {
    TplClubComp c = Named<TplClubComp>(IdBase + position, "Division " + std::to_string(position));
    c.Nation = -1;
    c.Continent = -1;
    return c;
}

TplStaff StaffOf(int position, std::int32_t nation, std::int32_t secondNation) {
    TplStaff s{};
    s.ID = IdBase + position;
    s.DateOfBirth = TGameDate{10, 1975, 0};
    s.Nation = nation;
    s.SecondNation = secondNation;
    s.Club = -1;
    s.PlayerIdx = s.NonPlayerIdx = s.PreferenceIdx = -1;
    return s;
}

constexpr int StaffCount = 8;

class RelationLists : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SaveGameBuilder game = EmptySaveGame();
        game.Records(SlotContinents, std::vector<TplContinent>{Named<TplContinent>(0, "Europe"),
                                                               Named<TplContinent>(1, "Asia"),
                                                               Named<TplContinent>(2, "Africa"),
                                                               Named<TplContinent>(3, "Oceania")});
        game.Records(SlotNations,
                     std::vector<TplNation>{NationOf(0, 1), NationOf(1, -1), NationOf(2, 1),
                                            NationOf(3, 0), NationOf(4, 1), NationOf(5, -7)});
        // Competition 2 is only a last or reserve division; nation 4 has no club.
        std::vector<TplClub> clubs = {ClubOf(0, 2, 1, 2, 2),   ClubOf(1, 0, 0, 1, 1),
                                      ClubOf(2, 2, 0, 2, -1),  ClubOf(3, 1, -1, 0, 2),
                                      ClubOf(4, 6, 1, -1, -1), ClubOf(5, 2, 1, 2, 0)};
        clubs[0].StaffSlots[5] = 0;
        // Club 1: slots 2, 60 and 10 hold 5, 3 and 1; staff 4 in slots 3 and 40; slot 70 the
        // last staff record; slot 0 one past it.
        for (auto [slot, staff] : {std::pair{2, 5},
                                   {60, 3},
                                   {10, 1},
                                   {3, 4},
                                   {40, 4},
                                   {70, StaffCount - 1},
                                   {0, StaffCount}})
            clubs[1].StaffSlots[slot] = staff;
        game.Records(SlotClubs, clubs);
        // Staff k: its nation and second nation.
        const std::int32_t nations[StaffCount][2] = {{2, -1}, {0, 2},  {2, 2},  {3, 0},
                                                     {2, 0},  {-1, 2}, {1, -1}, {0, -1}};
        std::vector<TplStaff> staff;
        for (int i = 0; i < StaffCount; ++i)
            staff.push_back(StaffOf(i, nations[i][0], nations[i][1]));
        game.Records(SlotStaff, staff);
        game.Records(SlotClubComps,
                     std::vector<TplClubComp>{DivisionOf(0), DivisionOf(1), DivisionOf(2)});
        Load(Save(game, "game.sav"));
        ASSERT_TRUE(Form->SaveGameLoaded()) << Dialogs.All().join(' ').toStdString();
        Dialogs.Clear();
        ShowActive(*Form);
    }

    // Shows record `line` of a page by View All and a click on its line.
    void ShowOn(QWidget* sheet, TVirtualFrame& frame, int line) {
        Form->MainPageControl()->setCurrentWidget(sheet);
        Click(frame.btLoadAll);
        ClickLine(frame, line);
        ASSERT_TRUE(Shows(frame));
    }
};

struct TListCase {
    const char* Name;
    std::function<QWidget*(TMainForm&)> SourceSheet;
    std::function<TVirtualFrame&(TMainForm&)> Source;
    std::function<QPushButton*(TMainForm&)> Button;
    std::function<QWidget*(TMainForm&)> TargetSheet;
    std::function<TVirtualFrame&(TMainForm&)> Target;
    // Two lists, from two source lines, with the positions each must list.
    int FirstLine;
    Positions FirstList;
    int SecondLine;
    Positions SecondList;
    // What the target's edId shows for a position: the position, or the ID (IdBase on).
    std::int32_t ShownId;
};

const TListCase ListCases[] = {
    {"nations of a continent", [](TMainForm& f) { return f.SheetContinent(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.ContinentFrame(); },
     [](TMainForm& f) { return f.ContinentFrame()->btListNation; },
     [](TMainForm& f) { return f.SheetNation(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); }, 1, Positions{0, 2, 4}, 0,
     Positions{3}, 0},
    // Nation 0 is club 1's nation only; the 0s in the clubs' divisions never list.
    {"clubs of a nation", [](TMainForm& f) { return f.SheetNation(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); },
     [](TMainForm& f) { return f.NationFrame()->btListClub; },
     [](TMainForm& f) { return f.SheetClub(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); }, 2, Positions{0, 2, 5}, 0,
     Positions{1}, IdBase},
    // Staff 1, 2 and 5 have nation 2 as their second nation only.
    {"staff of a nation", [](TMainForm& f) { return f.SheetNation(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); },
     [](TMainForm& f) { return f.NationFrame()->btListStaff; },
     [](TMainForm& f) { return f.SheetStaff(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.StaffFrame(); }, 2, Positions{0, 2, 4}, 0,
     Positions{1, 7}, IdBase},
    // Club 1 shows ID 41: its slots in their three runs, staff 4 twice, slot 0 skipped.
    {"staff of a club", [](TMainForm& f) { return f.SheetClub(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); },
     [](TMainForm& f) { return f.ClubFrame()->btListStaff; },
     [](TMainForm& f) { return f.SheetStaff(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.StaffFrame(); }, 1,
     Positions{5, 4, 3, StaffCount - 1, 1, 4}, 0, Positions{0}, IdBase},
    // Competition 1 shows ID 41; its clubs are those whose Division is its position.
    {"clubs of a competition", [](TMainForm& f) { return f.SheetClubComp(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.ClubCompFrame(); },
     [](TMainForm& f) { return f.ClubCompFrame()->btListClub; },
     [](TMainForm& f) { return f.SheetClub(); },
     [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); }, 1, Positions{0, 4, 5}, 0,
     Positions{1, 2}, IdBase},
};

TEST_F(RelationLists, TheTargetPageListsTheReferringRecordsInTableOrderAndShowsTheFirst) {
    for (const TListCase& c : ListCases) {
        SCOPED_TRACE(c.Name);
        TVirtualFrame& target = c.Target(*Form);
        // The target's search text stays as it was.
        target.SearchEdit->setText(QStringLiteral("kept"));
        for (const auto& [line, list] :
             {std::pair{c.FirstLine, c.FirstList}, std::pair{c.SecondLine, c.SecondList}}) {
            ShowOn(c.SourceSheet(*Form), c.Source(*Form), line);
            ASSERT_TRUE(c.Button(*Form)->isEnabled());
            Click(c.Button(*Form));
            EXPECT_EQ(Form->MainPageControl()->currentWidget(), c.TargetSheet(*Form));
            EXPECT_EQ(target.RecordIndexes(), list);
            EXPECT_EQ(LineCount(target), static_cast<int>(list.size()));
            EXPECT_TRUE(Shows(target));
            EXPECT_EQ(target.edId->text(), QString::number(c.ShownId + list.front()));
        }
        EXPECT_EQ(target.SearchEdit->text(), QStringLiteral("kept"));
    }
    EXPECT_TRUE(Dialogs.All().isEmpty());
}

TEST_F(RelationLists, AListWithoutHitsTellsTheUserAndKeepsThePage) {
    struct TEmptyCase {
        const char* Name;
        std::function<QWidget*(TMainForm&)> SourceSheet;
        std::function<TVirtualFrame&(TMainForm&)> Source;
        std::function<QPushButton*(TMainForm&)> Button;
        std::function<TVirtualFrame&(TMainForm&)> Target;
        int Line;
        QString Message;
    };
    const TEmptyCase cases[] = {
        {"a continent without nations", [](TMainForm& f) { return f.SheetContinent(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ContinentFrame(); },
         [](TMainForm& f) { return f.ContinentFrame()->btListNation; },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); }, 3,
         QStringLiteral("None found.")},
        {"a nation whose count says it has clubs", [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); },
         [](TMainForm& f) { return f.NationFrame()->btListClub; },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); }, 4,
         QStringLiteral("Not found")},
        {"a nation whose count says it has staff", [](TMainForm& f) { return f.SheetNation(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.NationFrame(); },
         [](TMainForm& f) { return f.NationFrame()->btListStaff; },
         [](TMainForm& f) -> TVirtualFrame& { return *f.StaffFrame(); }, 4,
         QStringLiteral("None found.")},
        {"a competition that is only a last or reserve division",
         [](TMainForm& f) { return f.SheetClubComp(); },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubCompFrame(); },
         [](TMainForm& f) { return f.ClubCompFrame()->btListClub; },
         [](TMainForm& f) -> TVirtualFrame& { return *f.ClubFrame(); }, 2,
         QStringLiteral("Not found")},
    };
    for (const TEmptyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TVirtualFrame& target = c.Target(*Form);
        // The target lists something beforehand: the list replaces it.
        Form->MainPageControl()->setCurrentWidget(target.parentWidget());
        Click(target.btLoadAll);
        ASSERT_GT(LineCount(target), 0);
        ShowOn(c.SourceSheet(*Form), c.Source(*Form), c.Line);
        Dialogs.Clear();
        Click(c.Button(*Form));
        EXPECT_EQ(Dialogs.Messages, QStringList{c.Message});
        EXPECT_TRUE(Dialogs.Errors.isEmpty());
        EXPECT_EQ(Form->MainPageControl()->currentWidget(), c.SourceSheet(*Form));
        EXPECT_TRUE(Shows(c.Source(*Form)));
        EXPECT_TRUE(target.RecordIndexes().empty());
        EXPECT_EQ(LineCount(target), 0);
        EXPECT_TRUE(Hidden(target));
    }
}

TEST_F(RelationLists, ARecordThatCannotBeShownEndsTheListBeforeThePageSwitch) {
    // Staff 0, the first of nation 2, holds a year that is no date.
    TGameDate noDate{0, 0, 0};
    plStaffs->Records[0].DateOfBirth = noDate;
    ShowOn(Form->SheetNation(), *Form->NationFrame(), 2);
    Click(Form->NationFrame()->btListStaff);
    EXPECT_EQ(Dialogs.Errors, QStringList{QStringLiteral("Invalid argument to date encode.")});
    EXPECT_EQ(Form->MainPageControl()->currentWidget(), Form->SheetNation());
    EXPECT_EQ(Form->StaffFrame()->RecordIndexes(), (Positions{0, 2, 4}));
    EXPECT_TRUE(Hidden(*Form->StaffFrame()));
    EXPECT_TRUE(Shows(*Form->NationFrame()));
}

} // namespace
