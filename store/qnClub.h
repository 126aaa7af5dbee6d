/*
 * Fixes the packed byte layout of a club record and the table class that holds the clubs. The
 * relation scans compare Nation and Division with record positions, and walk StaffSlots for a
 * club's staff.
 */
#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A club, 581 bytes. ProfStatus 1..3 and HomeMatchDay -1..6 index their label tables
// with an offset; a division <= -1 means none.
struct TplClub {
    std::int32_t ID;
    char Name[51];
    std::uint8_t Unused55;
    char ShortName[26];
    std::uint8_t Unused82;
    std::int32_t Nation;
    std::int32_t Division;
    std::int32_t LastDivision;
    std::uint8_t LastPosition;
    std::int32_t ReserveDivision;
    std::uint8_t ProfStatus;
    std::uint8_t Unused101[4];
    std::int32_t Stadium;
    std::uint8_t Unused109[5];
    // Signed, because -1 is a valid value: adding 1 gives the index in MatchDayNames, so -1 reads
    // "None" and 6 reads "SAT". Taken as unsigned, -1 would become 255 and fall outside the table.
    std::int8_t HomeMatchDay;
    std::int32_t AvgAttendance;
    std::int32_t MinAttendance;
    std::int32_t MaxAttendance;
    std::uint8_t Training;
    std::uint16_t Reputation;
    std::uint8_t Unused130[61];
    // Slots 0 to 70, each a staff position; a value outside the staff table names nobody. The
    // array starts at the odd offset 191, so copy it out before walking it by pointer.
    std::int32_t StaffSlots[71];
    std::uint8_t Unused475[106];
};

#pragma pack(pop)

static_assert(sizeof(TplClub) == 581);
static_assert(offsetof(TplClub, ID) == 0);
static_assert(offsetof(TplClub, Name) == 4);
static_assert(offsetof(TplClub, ShortName) == 56);
static_assert(offsetof(TplClub, Nation) == 83);
static_assert(offsetof(TplClub, Division) == 87);
static_assert(offsetof(TplClub, LastDivision) == 91);
static_assert(offsetof(TplClub, LastPosition) == 95);
static_assert(offsetof(TplClub, ReserveDivision) == 96);
static_assert(offsetof(TplClub, ProfStatus) == 100);
static_assert(offsetof(TplClub, Stadium) == 105);
static_assert(offsetof(TplClub, HomeMatchDay) == 114);
static_assert(offsetof(TplClub, AvgAttendance) == 115);
static_assert(offsetof(TplClub, MinAttendance) == 119);
static_assert(offsetof(TplClub, MaxAttendance) == 123);
static_assert(offsetof(TplClub, Training) == 127);
static_assert(offsetof(TplClub, Reputation) == 128);
static_assert(offsetof(TplClub, StaffSlots) == 191);

class TplClubs : public TplTable<TplClub> {
public:
    TplClubs() : TplTable(1620) {}
};

extern TplClubs* const plClubs;
