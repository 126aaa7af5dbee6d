// The run-time layer: number pictures, the code page, calendar dates and narrowing.
#include "platform/runtime/CalendarDate.h"
#include "platform/runtime/Narrow.h"
#include "platform/runtime/NumberPicture.h"

#include <gtest/gtest.h>

namespace {

// Checks number formatting, date conversion and narrowing against fixed expected values. Each row
// of this struct carries a picture, a value, the two separators and the expected text, and the
// parameterized test runs once per row. The date tests pin a few known day numbers first, then
// convert back and forth, while the narrowing test probes the edges of small integer types. The
// tests share no state, so they can run in any order.
struct PictureCase {
    const char* picture;
    double value;
    char decimal;
    const char* thousands;
    const char* expected;
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, FormatsTheValue) {
    const PictureCase c = GetParam();
    EXPECT_EQ(rtl::FormatFloat(c.picture, c.value, {c.decimal, c.thousands}), c.expected);
}

// Exact ties round away from zero: 0.125 gives 0.13 and -51.0625 gives -51.063. The nearest double
// to 2.675 lies just below it, so 2.67 is right. Zeros set a minimum width, not a maximum, and the
// sign is extra: 5.0 gives 05.000, 123.4567 gives 123.457. A value that rounds to zero loses its
// minus, as -0.0001 shows.
INSTANTIATE_TEST_SUITE_P(Pictures, Picture,
                         ::testing::Values(PictureCase{"00.000", 51.5, '.', ",", "51.500"},
                                           PictureCase{"00.000", -0.25, '.', ",", "-00.250"},
                                           PictureCase{"00.000", -0.25, ',', ".", "-00,250"},
                                           PictureCase{"00.000", 5.0, '.', ",", "05.000"},
                                           PictureCase{"00.000", 123.4567, '.', ",", "123.457"},
                                           PictureCase{"00.000", -0.0001, '.', ",", "00.000"},
                                           PictureCase{"0.00", 0.957, '.', ",", "0.96"},
                                           PictureCase{"00.000", 51.0625, '.', ",", "51.063"},
                                           PictureCase{"00.000", -51.0625, '.', ",", "-51.063"},
                                           PictureCase{"00.000", 99.9996, '.', ",", "100.000"},
                                           PictureCase{"0.00", 2.675, '.', ",", "2.67"},
                                           PictureCase{"0.00", 0.125, '.', ",", "0.13"},
                                           PictureCase{",0", 2.5, '.', ",", "3"},
                                           PictureCase{",0", 999.5, '.', ",", "1,000"},
                                           PictureCase{"0.00", 1, ',', ".", "1,00"},
                                           PictureCase{",0", 1234567, '.', ",", "1,234,567"},
                                           PictureCase{",0", 2147483647, ',', ".", "2.147.483.647"},
                                           PictureCase{",0", 999, '.', ",", "999"},
                                           PictureCase{",0", -1234, '.', ",", "-1,234"},
                                           PictureCase{",0", 0, '.', ",", "0"}));

TEST(CalendarDate, CoversYearsOneTo9999AndStartsAt30December1899) {
    EXPECT_EQ(rtl::EncodeDate(1899, 12, 30), 0);
    // 31 December 1899 is day 1, so the new year starts at 2.
    EXPECT_EQ(rtl::EncodeDate(1900, 1, 1), 2);
    int y = 0, m = 0, d = 0;
    // A round trip shows only that the two conversions agree; the fixed day numbers above anchor
    // them. The earliest date also covers day numbers below zero.
    for (rtl::TDate date : {rtl::MinDate(), rtl::MaxDate(), rtl::EncodeDate(1996, 2, 29), 0}) {
        rtl::DecodeDate(date, y, m, d);
        EXPECT_EQ(rtl::EncodeDate(y, m, d), date);
    }
    // Packing the parts as yyyymmdd checks all three with one comparison.
    rtl::DecodeDate(rtl::MaxDate(), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 99991231);
    // Year 0 and year 10000 lie just outside the range; 1999 has no 29 February.
    for (auto bad : {std::array{0, 1, 1}, std::array{10000, 1, 1}, std::array{1999, 2, 29},
                     std::array{2000, 13, 1}})
        EXPECT_THROW(rtl::EncodeDate(bad[0], bad[1], bad[2]), rtl::EConvertError);
}

// 1900 divides by 100 but not by 400, so it is a common year; 2000 divides by 400.
TEST(CalendarDate, LeapYearsFollowTheGregorianRule) {
    EXPECT_FALSE(rtl::IsLeapYear(1900));
    EXPECT_FALSE(rtl::IsLeapYear(1910));
    EXPECT_TRUE(rtl::IsLeapYear(1996));
    EXPECT_TRUE(rtl::IsLeapYear(2000));
}

// Accepted values sit exactly on a limit of the type, refused ones a single step beyond. A plain
// cast would wrap instead, turning 256 into 0 and -1 into 255.
TEST(Narrow, RefusesValuesTheFieldCannotHold) {
    EXPECT_EQ(rtl::CheckedNarrow<std::uint8_t>(255), 255);
    EXPECT_EQ(rtl::CheckedNarrow<std::int8_t>(-128), -128);
    EXPECT_EQ(rtl::CheckedNarrow<std::uint16_t>(65535), 65535);
    EXPECT_EQ(rtl::CheckedNarrow<std::int16_t>(-32768), -32768);
    EXPECT_THROW(rtl::CheckedNarrow<std::uint8_t>(256), rtl::ERangeError);
    EXPECT_THROW(rtl::CheckedNarrow<std::uint8_t>(-1), rtl::ERangeError);
    EXPECT_THROW(rtl::CheckedNarrow<std::int8_t>(128), rtl::ERangeError);
    EXPECT_THROW(rtl::CheckedNarrow<std::uint16_t>(65536), rtl::ERangeError);
    EXPECT_THROW(rtl::CheckedNarrow<std::int16_t>(32768), rtl::ERangeError);
}

} // namespace
