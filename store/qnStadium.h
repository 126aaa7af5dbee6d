/*
 * Gives the savegame layout of a stadium and the table that reads these records in one block and
 * writes a chosen one back in place.
 */
#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A stadium, 78 bytes. NearbyStadium -1 means none; a flag reads as set when not 0.
struct TplStadium {
    std::int32_t ID;
    char Name[51];
    std::uint8_t Unused55;
    std::int32_t City;
    std::int32_t Capacity;
    std::int32_t SeatingCapacity;
    std::int32_t ExpansionCapacity;
    std::int32_t NearbyStadium;
    // A plain byte keeps whatever value the file holds; a bool holding anything but 0 or 1 would
    // be undefined to read.
    std::uint8_t Covered;
    std::uint8_t UnderSoilHeating;
};

#pragma pack(pop)

// With a RecSize of 78, record 3 starts 234 bytes after TableOffset.
static_assert(sizeof(TplStadium) == 78);
static_assert(offsetof(TplStadium, ID) == 0);
static_assert(offsetof(TplStadium, Name) == 4);
static_assert(offsetof(TplStadium, City) == 56);
static_assert(offsetof(TplStadium, Capacity) == 60);
static_assert(offsetof(TplStadium, SeatingCapacity) == 64);
static_assert(offsetof(TplStadium, ExpansionCapacity) == 68);
static_assert(offsetof(TplStadium, NearbyStadium) == 72);
static_assert(offsetof(TplStadium, Covered) == 76);
static_assert(offsetof(TplStadium, UnderSoilHeating) == 77);

class TplStadiums : public TplTable<TplStadium> {
public:
    TplStadiums() : TplTable(4032) {}
};

extern TplStadiums* const plStadiums;
