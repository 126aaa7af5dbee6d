/*
 * Fixes the packed byte layout of a city record and gives the cities their own table class on top
 * of TplTable, reached through one shared pointer.
 */
#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A city, 56 bytes.
struct TplCity {
    std::int32_t ID;
    char Name[26];
    std::uint8_t Unused30;
    std::int32_t Nation;
    double Latitude;
    double Longitude;
    std::uint8_t Attraction;
    std::uint8_t Unused52[4];
};

#pragma pack(pop)

// The asserts pin the packing: Nation sits at 4 + 26 + 1 = 31, where default alignment would move
// it to 32.
static_assert(sizeof(TplCity) == 56);
static_assert(offsetof(TplCity, ID) == 0);
static_assert(offsetof(TplCity, Name) == 4);
static_assert(offsetof(TplCity, Nation) == 31);
static_assert(offsetof(TplCity, Latitude) == 35);
static_assert(offsetof(TplCity, Longitude) == 43);
static_assert(offsetof(TplCity, Attraction) == 51);

class TplCities : public TplTable<TplCity> {
public:
    TplCities() : TplTable(1352) {}
};

extern TplCities* const plCities;
