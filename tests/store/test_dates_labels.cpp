// The game's date form and the label tables of coded values.
#include "store/qnCommon.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// dayOfYear counts from 0, so 1 January is 0.
struct ToGameCase {
    int year, month, day;
    std::uint16_t dayOfYear;
    std::int32_t leapYear;
};

class DateToGame : public ::testing::TestWithParam<ToGameCase> {};

TEST_P(DateToGame, SplitsACalendarDateIntoDayOfYearYearAndLeapFlag) {
    const ToGameCase c = GetParam();
    // None of these values is expected by a case, so a field that the conversion leaves unwritten
    // shows up.
    TGameDate g{0xFFFF, 0xFFFF, -9};
    DateToGameDate(g, rtl::EncodeDate(c.year, c.month, c.day));
    // The plus hands the macro a plain copy of the value. Without it the macro would bind a
    // reference to the field itself, which a packed struct does not allow.
    EXPECT_EQ(+g.DayOfYear, c.dayOfYear);
    EXPECT_EQ(+g.Year, c.year);
    EXPECT_EQ(+g.LeapYear, c.leapYear);
    // And back again.
    EXPECT_EQ(GameDateToDate(g), rtl::EncodeDate(c.year, c.month, c.day));
}

// 29 February 1996 is 31 + 28 = 59, and so is 1 March 1900, because 1900 is no leap year. The last
// day of a leap year is 365, of other years 364. Years 1 and 9999 are the ends of the range that
// can be encoded.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, DateToGame,
                         ::testing::Values(ToGameCase{1910, 1, 1, 0, 0},
                                           ToGameCase{2000, 12, 31, 365, 1},
                                           ToGameCase{1999, 12, 31, 364, 0},
                                           ToGameCase{1996, 2, 29, 59, 1},
                                           ToGameCase{1900, 3, 1, 59, 0}, ToGameCase{1, 1, 1, 0, 0},
                                           ToGameCase{9999, 12, 31, 364, 0}));

TEST(GameDate, FirstOfJanuary1910IsStoredAsTheseEightBytes) {
    TGameDate g{};
    DateToGameDate(g, rtl::EncodeDate(1910, 1, 1));
    // Two bytes for the day, two for the year (1910 is 0x0776, low byte first) and four for the
    // leap flag. The comparison fixes the order and width of the fields as well as their values.
    const unsigned char expected[8] = {0x00, 0x00, 0x76, 0x07, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(0, std::memcmp(&g, expected, 8));
}

struct FromGameCase {
    TGameDate stored;
    int year, month, day;
};

class GameToDate : public ::testing::TestWithParam<FromGameCase> {};

// The stored flag plays no part: day 59 of 1996 is 29 February even with flag 0, and day 365 of
// 1999 gives the same date with either flag.
TEST_P(GameToDate, AddsTheDayOfYearToFirstOfJanuaryIgnoringTheFlag) {
    const FromGameCase c = GetParam();
    EXPECT_EQ(GameDateToDate(c.stored), rtl::EncodeDate(c.year, c.month, c.day));
}

// Days past the end of the year run on into the next. 1980 has 366 days, so day 400 is 34 days
// after 1 January 1981, 4 February; 1999 has 365, which leaves 35 and gives 5 February 2000.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, GameToDate,
                         ::testing::Values(FromGameCase{{59, 1996, 0}, 1996, 2, 29},
                                           FromGameCase{{365, 1999, 1}, 2000, 1, 1},
                                           FromGameCase{{365, 1999, 0}, 2000, 1, 1},
                                           FromGameCase{{400, 1980, 0}, 1981, 2, 4},
                                           FromGameCase{{400, 1999, 0}, 2000, 2, 5}));

TEST(GameDate, AYearOutsideOneTo9999CannotBeShown) {
    // The first values outside on both sides, and the largest that the 16-bit field can hold.
    for (std::uint16_t year : {std::uint16_t{0}, std::uint16_t{10000}, std::uint16_t{65535}}) {
        try {
            GameDateToDate(TGameDate{0, year, 0});
            FAIL() << year;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "Invalid argument to date encode");
        }
    }
}

TEST(GameDate, ASavedDateCorrectsAWrongLeapFlagAndADayPastTheYear) {
    TGameDate g{};
    // Day 400 of 1999 becomes 5 February 2000, which goes back as day 35 (31 + 4) of a leap year.
    // The flag is worked out from the new date and not carried over.
    DateToGameDate(g, GameDateToDate(TGameDate{400, 1999, 1}));
    EXPECT_EQ(+g.Year, 2000);
    EXPECT_EQ(+g.DayOfYear, 35);
    EXPECT_EQ(+g.LeapYear, 1);
}

// A stored value is the index into its table, so sizes and positions matter as much as the text.
// The labels are compared letter by letter, spelling included.
TEST(LabelTables, HaveTheirSizesAndOddEntries) {
    EXPECT_EQ(JobNames.size(), 17u);
    EXPECT_EQ(SquadNames.size(), 11u);
    EXPECT_EQ(FormationNames.size(), 10u);
    EXPECT_EQ(RegionNames.size(), 25u);
    EXPECT_EQ(Region2Names.size(), 15u);
    EXPECT_EQ(LanguageNames.size(), 61u);
    EXPECT_EQ(DevelopmentStateNames.size(), 3u);
    EXPECT_EQ(ProfStatusNames.size(), 3u);
    EXPECT_EQ(MatchDayNames.size(), 8u);
    EXPECT_EQ(SelectionNames.size(), 7u);
    EXPECT_STREQ(Region2Names[4], "Cenrtal America");
    EXPECT_STREQ(LanguageNames[47], "Letburgesch");
    EXPECT_STREQ(LanguageNames[60], "Vietnamese");
    EXPECT_STREQ(MatchDayNames[5], "THUR");
    EXPECT_STREQ(SelectionNames[6], "Selected Foreground, All Divisions Active");
}

TEST(LabelLookup, GivesTheEntryOfTheStoredValue) {
    EXPECT_EQ(LabelOf(JobNames, 16), "Retired");
    EXPECT_EQ(LabelOf(JobNames, 0), "Invalid");
    // These values lie inside the table and have a blank label, which is not an error.
    for (int squad : {3, 4, 7, 8})
        EXPECT_EQ(LabelOf(SquadNames, squad), "") << squad;
    EXPECT_EQ(LabelOf(LanguageNames, 0), "");
    // Two values share this label, so the text alone does not tell which value was stored.
    EXPECT_EQ(LabelOf(LanguageNames, 1), "Albanian");
    EXPECT_EQ(LabelOf(LanguageNames, 34), "Albanian");
    EXPECT_EQ(LabelOf(FormationNames, 9), "3-4-3");
}

TEST(LabelLookup, AValueOutsideTheTableIsARangeError) {
    const std::int8_t storedRegion = static_cast<std::int8_t>(0xFF); // -1 as a signed byte
    EXPECT_THROW(LabelOf(RegionNames, storedRegion), rtl::ERangeError);
    // The table has 17 entries, 0 to 16, so 17 is the first value past it.
    EXPECT_THROW(LabelOf(JobNames, 17), rtl::ERangeError);
    EXPECT_THROW(LabelOf(SelectionNames, std::uint8_t{200}), rtl::ERangeError);
    try {
        LabelOf(Region2Names, 15);
    } catch (const rtl::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Range check error");
    }
}

} // namespace
