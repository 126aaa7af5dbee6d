/*
 * Describes a match official as stored in the savegame, with the table that loads these records
 * together and writes single ones back by index.
 */
#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A match official, 43 bytes. City -1 means none.
struct TplOfficial {
    std::int32_t ID;
    std::int32_t FirstName;
    std::int32_t SecondName;
    // Must stay 8 bytes, offsets 12 to 19: another size of TGameDate would move Nation away from
    // 22 and stop the build at the asserts below.
    TGameDate DateOfBirth;
    std::uint8_t Unused20[2];
    std::int32_t Nation;
    std::int32_t City;
    std::int16_t CurrentAbility;
    std::int16_t PotentialAbility;
    std::int16_t Reputation;
    std::uint8_t Attributes[7];
};

#pragma pack(pop)

// Attributes ends at 36 + 7 = 43, so no padding separates one record from the next.
static_assert(sizeof(TplOfficial) == 43);
static_assert(offsetof(TplOfficial, ID) == 0);
static_assert(offsetof(TplOfficial, FirstName) == 4);
static_assert(offsetof(TplOfficial, SecondName) == 8);
static_assert(offsetof(TplOfficial, DateOfBirth) == 12);
static_assert(offsetof(TplOfficial, Nation) == 22);
static_assert(offsetof(TplOfficial, City) == 26);
static_assert(offsetof(TplOfficial, CurrentAbility) == 30);
static_assert(offsetof(TplOfficial, PotentialAbility) == 32);
static_assert(offsetof(TplOfficial, Reputation) == 34);
static_assert(offsetof(TplOfficial, Attributes) == 36);

class TplOfficials : public TplTable<TplOfficial> {
public:
    TplOfficials() : TplTable(280) {}
};

extern TplOfficials* const plOfficials;
