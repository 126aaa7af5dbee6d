// The scans behind the relation lists, over the tables in memory, without any page.
#include "shell/qnRelations.h"
#include "tests/editors/EditorFixture.h"

#include <initializer_list>
#include <string>

using namespace testing_support;

namespace {

using Positions = std::vector<std::int32_t>;

// Records whose ID differs from their position: the scans go by position only.
constexpr std::int32_t IdBase = 40;

TplNation NationOf(int position, std::int32_t continent) {
    TplNation n = Patterned<TplNation>(IdBase + position);
    n.Continent = continent;
    return n;
}

struct TClubRefs {
    std::int32_t Nation, Division, LastDivision, ReserveDivision;
};

TplClub ClubOf(int position, TClubRefs refs) {
    TplClub c = Patterned<TplClub>(IdBase + position);
    c.Nation = refs.Nation;
    c.Division = refs.Division;
    c.LastDivision = refs.LastDivision;
    c.ReserveDivision = refs.ReserveDivision;
    for (int k = 0; k < 71; ++k)
        c.StaffSlots[k] = -1;
    return c;
}

TplStaff StaffOf(int position, std::int32_t nation, std::int32_t secondNation) {
    TplStaff s = Patterned<TplStaff>(IdBase + position);
    s.Nation = nation;
    s.SecondNation = secondNation;
    return s;
}

class RelationScans : public EditorTest {
protected:
    static constexpr int StaffCount = 8;

    void SetUp() override {
        EditorTest::SetUp();
        Game.Records(SlotNations,
                     std::vector<TplNation>{NationOf(0, 1), NationOf(1, -1), NationOf(2, 1),
                                            NationOf(3, 0), NationOf(4, 1), NationOf(5, -7),
                                            NationOf(6, 2), NationOf(7, 3)});
        // Club k: a nation, a division, a last and a reserve division, chosen so that each
        // value also stands in a field that the list must not compare.
        Game.Records(SlotClubs, std::vector<TplClub>{
                                    ClubOf(0, {2, 1, 0, 0}),
                                    ClubOf(1, {0, 2, 1, 1}),
                                    ClubOf(2, {2, 0, 2, 2}),
                                    ClubOf(3, {1, -1, 2, 0}),
                                    ClubOf(4, {-1, 1, -1, -1}),
                                    ClubOf(5, {2, 1, 1, 2}),
                                    ClubOf(6, {8, 8, 8, 8}),
                                });
        std::vector<TplStaff> staff;
        const std::int32_t nations[StaffCount][2] = {{2, -1}, {0, 2},  {2, 2},  {3, 0},
                                                     {2, 0},  {-1, 2}, {8, -1}, {0, -1}};
        for (int i = 0; i < StaffCount; ++i)
            staff.push_back(StaffOf(i, nations[i][0], nations[i][1]));
        Game.Records(SlotStaff, staff);
    }
};

struct TScanCase {
    const char* Name;
    TRelation Relation;
    std::int32_t Target;
    Positions Hits;
};

TEST_F(RelationScans, ListsByReferenceFieldInTableOrderComparingOnlyTheirField) {
    Open();
    const TScanCase cases[] = {
        {"nations of continent 1", TRelation::NationsOfContinent, 1, {0, 2, 4}},
        {"nations of continent 0", TRelation::NationsOfContinent, 0, {3}},
        {"nations of the last continent", TRelation::NationsOfContinent, 3, {7}},
        {"nations of a continent without any", TRelation::NationsOfContinent, 5, {}},
        // Nation 0 is club 3's nation only; the 0s in divisions of clubs 0, 2, 3 never list.
        {"clubs of nation 0", TRelation::ClubsOfNation, 0, {1}},
        {"clubs of nation 2", TRelation::ClubsOfNation, 2, {0, 2, 5}},
        {"clubs of nation 3", TRelation::ClubsOfNation, 3, {}},
        // Staff 1, 2 and 5 have nation 2 as their second nation only: 2 is listed for its
        // first nation, 1 and 5 never.
        {"staff of nation 2", TRelation::StaffOfNation, 2, {0, 2, 4}},
        {"staff of nation 0", TRelation::StaffOfNation, 0, {1, 7}},
        {"staff of nation 3", TRelation::StaffOfNation, 3, {3}},
        // Competition 2 is the last or reserve division of clubs 1, 2, 3, 5: only club 1
        // has it as its division.
        {"clubs of division 2", TRelation::ClubsOfDivision, 2, {1}},
        {"clubs of division 1", TRelation::ClubsOfDivision, 1, {0, 4, 5}},
        {"clubs of division 0", TRelation::ClubsOfDivision, 0, {2}},
        {"clubs of a division that is only a last one", TRelation::ClubsOfDivision, 3, {}},
    };
    for (const TScanCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReferringRecords(c.Relation, c.Target), c.Hits);
    }
}

TEST_F(RelationScans, ANationWithoutContinentIsInNoContinentsList) {
    Open();
    // Nations 1 and 5 hold -1 and -7.
    for (std::int32_t continent = 0; continent < 8; ++continent) {
        SCOPED_TRACE(continent);
        for (std::int32_t hit : ReferringRecords(TRelation::NationsOfContinent, continent))
            EXPECT_TRUE(hit != 1 && hit != 5) << hit;
    }
}

TEST_F(RelationScans, ScansStopAtTheRecordsReallyHeld) {
    Open();
    // A load that failed midway may leave a count above the records held.
    plNations->RecCount += 5;
    plClubs->RecCount += 5;
    plStaffs->RecCount += 5;
    EXPECT_EQ(ReferringRecords(TRelation::NationsOfContinent, 1), (Positions{0, 2, 4}));
    EXPECT_EQ(ReferringRecords(TRelation::ClubsOfNation, 2), (Positions{0, 2, 5}));
    EXPECT_EQ(ReferringRecords(TRelation::StaffOfNation, 2), (Positions{0, 2, 4}));
    EXPECT_EQ(ReferringRecords(TRelation::ClubsOfDivision, 1), (Positions{0, 4, 5}));
    EXPECT_TRUE(StaffOfClub(8).empty());
}

TEST_F(RelationScans, EmptyTablesListNothing) {
    Game = EmptySaveGame();
    Open();
    for (TRelation relation : {TRelation::NationsOfContinent, TRelation::ClubsOfNation,
                               TRelation::StaffOfNation, TRelation::ClubsOfDivision})
        EXPECT_TRUE(ReferringRecords(relation, 0).empty());
}

// The club's staff: each case fills some slots of club 1 (the others hold -1).
struct TSlotCase {
    const char* Name;
    std::vector<std::pair<int, std::int32_t>> Slots;
    Positions Staff;
};

TEST_F(RelationScans, ClubStaffWalksTheSlotRunsKeepingDuplicatesAndSkippingNonStaff) {
    constexpr std::int32_t last = StaffCount - 1;
    const TSlotCase cases[] = {
        {"slots 2, 60 and 10", {{2, 5}, {60, 3}, {10, 1}}, {5, 3, 1}},
        {"one position in slots 3 and 40", {{3, 4}, {40, 4}}, {4, 4}},
        {"every run in order",
         {{0, 0}, {5, 1}, {6, 2}, {55, 3}, {56, 4}, {70, 5}},
         {0, 1, 4, 5, 2, 3}},
        {"slot 70 alone", {{70, 6}}, {6}},
        {"values outside the staff table",
         {{0, StaffCount}, {1, -2}, {2, last}, {57, -1}, {58, 1000000}, {7, 0}},
         {last, 0}},
        {"no staff", {}, {}},
    };
    for (const TSlotCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TplClub club = ClubOf(1, {0, 0, 0, 0});
        for (auto [slot, value] : c.Slots)
            club.StaffSlots[slot] = value;
        // The club lies at position 1 and its ID says 41: the position counts.
        TplClub other = ClubOf(0, {0, 0, 0, 0});
        other.StaffSlots[0] = 7;
        Game.Records(SlotClubs, std::vector<TplClub>{other, club});
        Open();
        EXPECT_EQ(StaffOfClub(1), c.Staff);
    }
}

TEST_F(RelationScans, AClubOutsideTheTableHasNoStaff) {
    TplClub club = ClubOf(0, {0, 0, 0, 0});
    club.StaffSlots[0] = 1;
    Game.Records(SlotClubs, std::vector<TplClub>{club});
    Open();
    EXPECT_EQ(StaffOfClub(0), Positions{1});
    for (std::int32_t position : {-1, 1, 41})
        EXPECT_TRUE(StaffOfClub(position).empty()) << position;
}

} // namespace
