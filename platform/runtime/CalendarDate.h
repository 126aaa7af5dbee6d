#pragma once
// The calendar date of the date edits: a whole day counted from 30 December 1899 (day 0,
// the value an empty date edit reads as), covering the years 1 to 9999.
#include <cstdint>

namespace rtl {

using TDate = std::int32_t;

constexpr int MinYear = 1;
constexpr int MaxYear = 9999;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Raises EConvertError ("Invalid argument to date encode") for a year outside 1..9999 or a
// month or day outside its range.
TDate EncodeDate(int year, int month, int day);
// Splits a day number into year, month and day (proleptic Gregorian calendar).
void DecodeDate(TDate date, int& year, int& month, int& day);
// Day numbers of 1 January 0001 and 31 December 9999.
TDate MinDate();
TDate MaxDate();

} // namespace rtl
