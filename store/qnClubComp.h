/*
 * Fixes the packed byte layout of a club competition record and the table class that holds the
 * competitions, whose positions a club's Division refers to.
 */
#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A club competition (division), 107 bytes. Negative references mean none.
struct TplClubComp {
    std::int32_t ID;
    char Name[51];
    std::uint8_t Unused55;
    char ShortName[26];
    std::uint8_t Unused82;
    // May fill all four bytes with no closing zero, so read it through FixedBytes or FixedText,
    // which stop at the array's end, and not as a C string.
    char Code[4];
    std::uint8_t Unused87[2];
    std::int32_t Continent;
    std::int32_t Nation;
    std::uint8_t Unused97[8];
    std::uint16_t Reputation;
};

#pragma pack(pop)

static_assert(sizeof(TplClubComp) == 107);
static_assert(offsetof(TplClubComp, ID) == 0);
static_assert(offsetof(TplClubComp, Name) == 4);
static_assert(offsetof(TplClubComp, ShortName) == 56);
static_assert(offsetof(TplClubComp, Code) == 83);
static_assert(offsetof(TplClubComp, Continent) == 89);
static_assert(offsetof(TplClubComp, Nation) == 93);
static_assert(offsetof(TplClubComp, Reputation) == 105);

class TplClubComps : public TplTable<TplClubComp> {
public:
    TplClubComps() : TplTable(2424) {}
};

extern TplClubComps* const plClubComps;
