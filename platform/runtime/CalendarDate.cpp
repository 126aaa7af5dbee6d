/*
 * Converts between calendar dates and day numbers by way of a count from 1970-01-01, which Epoch
 * shifts so that 30 December 1899 becomes day 0. EncodeDate checks its arguments before
 * converting, while DecodeDate applies no range check to the day number.
 */
#include "platform/runtime/CalendarDate.h"

#include "platform/runtime/RtlErrors.h"

namespace rtl {
namespace {

// Days from 1970-01-01 to the given civil date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last: 1
    // March is day 0 of such a year, 1 January day 306.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Division truncates toward zero, so negative counts are lowered first to round down to their
    // 400-year era of 146097 days.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Comes to -25569, so 1970-01-01 encodes as 25569.
const std::int64_t Epoch = DaysFromCivil(1899, 12, 30);

} // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

TDate EncodeDate(int year, int month, int day) {
    // 29 February 1900 raises, as 1900 divides by 100 but not by 400; the same day in 2000 is
    // accepted.
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        throw EConvertError::DateEncode();
    return static_cast<TDate>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - Epoch);
}

void DecodeDate(TDate date, int& year, int& month, int& day) {
    CivilFromDays(static_cast<std::int64_t>(date) + Epoch, year, month, day);
}

TDate MinDate() {
    return EncodeDate(MinYear, 1, 1);
}
TDate MaxDate() {
    return EncodeDate(MaxYear, 12, 31);
}

} // namespace rtl
