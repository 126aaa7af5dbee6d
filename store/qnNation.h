/*
 * Lays out a nation record as it stands in the savegame and gives the table that loads and writes
 * such records. Bytes move between file and memory as raw blocks, with no conversion per field, so
 * the struct itself is the file format. Load must come before WriteRecord, which raises
 * ERangeError for an index outside the records held.
 */
#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A nation, 290 bytes. A negative Continent means none; EccMember 2 means a member.
struct TplNation {
    std::int32_t ID;
    char Name[51];
    std::uint8_t Unused55;
    char ShortName[26];
    std::uint8_t Unused82;
    char Code[4];
    char AltName[26];
    // Starts at offset 113, not a multiple of 4: use it through the struct, as a plain int32_t
    // pointer to it would be misaligned.
    std::int32_t Continent;
    std::int8_t Region;
    std::int8_t Region2;
    std::int8_t Language1;
    std::int8_t Language2;
    std::int8_t Language3;
    std::int32_t CapitalCity;
    std::uint8_t DevelopmentState;
    std::uint8_t EccMember;
    std::int32_t Stadium;
    std::uint8_t GameImportance;
    std::uint8_t LeagueStandard;
    std::uint16_t NumberOfClubs;
    std::int32_t NumberOfStaff;
    std::uint8_t Unused140[2];
    std::uint16_t Reputation;
    // Has no named meaning here, yet is loaded and written back with the record, so keep its bytes
    // as loaded.
    std::uint8_t Reserved144[128];
    std::int32_t LinkedNations[3];
    std::uint8_t Selection;
    std::uint8_t Unused285[5];
};

#pragma pack(pop)

static_assert(sizeof(TplNation) == 290);
static_assert(offsetof(TplNation, ID) == 0);
static_assert(offsetof(TplNation, Name) == 4);
static_assert(offsetof(TplNation, ShortName) == 56);
static_assert(offsetof(TplNation, Code) == 83);
static_assert(offsetof(TplNation, AltName) == 87);
static_assert(offsetof(TplNation, Continent) == 113);
static_assert(offsetof(TplNation, Region) == 117);
static_assert(offsetof(TplNation, Region2) == 118);
static_assert(offsetof(TplNation, Language1) == 119);
static_assert(offsetof(TplNation, Language2) == 120);
static_assert(offsetof(TplNation, Language3) == 121);
static_assert(offsetof(TplNation, CapitalCity) == 122);
static_assert(offsetof(TplNation, DevelopmentState) == 126);
static_assert(offsetof(TplNation, EccMember) == 127);
static_assert(offsetof(TplNation, Stadium) == 128);
static_assert(offsetof(TplNation, GameImportance) == 132);
static_assert(offsetof(TplNation, LeagueStandard) == 133);
static_assert(offsetof(TplNation, NumberOfClubs) == 134);
static_assert(offsetof(TplNation, NumberOfStaff) == 136);
static_assert(offsetof(TplNation, Reputation) == 142);
// Three links of 4 bytes fill 272 to 283, which puts Selection at 284.
static_assert(offsetof(TplNation, LinkedNations) == 272);
static_assert(offsetof(TplNation, Selection) == 284);

class TplNations : public TplTable<TplNation> {
public:
    TplNations() : TplTable(3764) {}
};

extern TplNations* const plNations;
