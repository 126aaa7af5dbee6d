#pragma once
// The two menu commands that change every nation or every staff member at once, as plain
// loops over the tables in memory. Each visited record is written at once; a write that
// fails ends the loop with its error: the records before it stay written, the failing one
// keeps its change in memory, and the records after it are neither changed nor written.

// Raises the staff number of every nation with a continent (Continent above -1) to at least
// 200 and writes each of those nations, changed or not. Nations without a continent are
// left alone.
void RaiseNationStaffNumbers();

// Sets the date of birth of every staff member to 1 January 1910 and writes each staff
// record with its linked player, non-player and preference records.
void ResetStaffBirthDates();
