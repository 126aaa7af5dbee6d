#pragma once
#include "store/qnTable.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One entry of a name table, 60 bytes.
struct TplName {
    char Name[51];
    std::uint8_t Unused51[9];
};

#pragma pack(pop)

static_assert(sizeof(TplName) == 60);
static_assert(offsetof(TplName, Name) == 0);

// The three name tables; they are only read, never written.
class TplNames {
public:
    TplReadTable<TplName> FirstNames{548};
    TplReadTable<TplName> SecondNames{816};
    TplReadTable<TplName> CommonNames{1084};

    void Load();
};

extern TplNames* const plNames;
