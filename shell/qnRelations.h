#pragma once
// The records that refer to one record of another table, as the relation lists of the main
// window show them: plain scans over the tables in memory, so that they need no page.
#include <cstdint>
#include <vector>

// The four lists whose records refer to the shown one through one reference field.
enum class TRelation {
    NationsOfContinent, // nations whose Continent is the continent's position
    ClubsOfNation,      // clubs whose Nation is the nation's position
    StaffOfNation,      // staff whose Nation (not SecondNation) is the nation's position
    ClubsOfDivision,    // clubs whose Division (not LastDivision or ReserveDivision) is the
                        // competition's position
};

// The positions of the records of the relation's table whose reference field equals
// `target`, in table order, each once.
std::vector<std::int32_t> ReferringRecords(TRelation relation, std::int32_t target);

// The staff positions held in the slots of club `club`: slots 0 to 5, then 56 to 70, then
// 6 to 55. A position that several slots hold comes once for each; a slot that names no staff
// record is skipped, and a club that is no record of the table has none.
std::vector<std::int32_t> StaffOfClub(std::int32_t club);
