#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The likes and dislikes of a staff member, 52 bytes; values of -1 or less mean none.
struct TplPreference {
    std::uint8_t Unused0[4];
    std::int32_t FavoriteClubs[3];
    std::int32_t DislikedClubs[3];
    std::int32_t FavoriteStaff[3];
    std::int32_t DislikedStaff[3];
};

#pragma pack(pop)

static_assert(sizeof(TplPreference) == 52);
static_assert(offsetof(TplPreference, FavoriteClubs) == 4);
static_assert(offsetof(TplPreference, DislikedClubs) == 16);
static_assert(offsetof(TplPreference, FavoriteStaff) == 28);
static_assert(offsetof(TplPreference, DislikedStaff) == 40);

class TplPreferences : public TplTable<TplPreference> {
public:
    TplPreferences() : TplTable(4568) {}
};

extern TplPreferences* const plPreferences;
