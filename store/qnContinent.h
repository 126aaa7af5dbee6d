/*
 * Fixes the byte layout of a continent record and gives the table that loads these records from
 * the savegame and writes them back one at a time.
 */
#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A continent, 198 bytes.
struct TplContinent {
    std::int32_t ID;
    char Name[26];
    std::uint8_t Unused30;
    char Code[4];
    char AltName[26];
    char FederationName[101];
    std::uint8_t Unused162;
    char FederationShortName[26];
    std::uint8_t Unused189;
    double RegionalStrength;
};

#pragma pack(pop)

static_assert(sizeof(TplContinent) == 198);
static_assert(offsetof(TplContinent, ID) == 0);
static_assert(offsetof(TplContinent, Name) == 4);
static_assert(offsetof(TplContinent, Code) == 31);
static_assert(offsetof(TplContinent, AltName) == 35);
static_assert(offsetof(TplContinent, FederationName) == 61);
static_assert(offsetof(TplContinent, FederationShortName) == 163);
// 190 is not a multiple of 8, so this place holds only under 1-byte packing; natural alignment
// would move the double.
static_assert(offsetof(TplContinent, RegionalStrength) == 190);

class TplContinents : public TplTable<TplContinent> {
public:
    TplContinents() : TplTable(12) {}
};

extern TplContinents* const plContinents;
