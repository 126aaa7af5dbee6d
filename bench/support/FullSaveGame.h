#pragma once
// A savegame of the game's full size (about 35 MB), made once for the benchmarks.
#include "tests/support/SaveGameBuilder.h"

#include <filesystem>

namespace bench_support {

struct FullSize {
    int Continents = 6, Officials = 500, FirstNames = 40000, SecondNames = 60000,
        CommonNames = 5000, Cities = 4000, Nations = 250, Clubs = 8000, ClubComps = 1000,
        Staff = 100000, Players = 70000, NonPlayers = 30000, Preferences = 80000, Stadiums = 5000;

    // Every count `factor` times, for a savegame larger than the game makes.
    FullSize Times(int factor) const;
};

testing_support::SaveGameBuilder FullSaveGame(const FullSize& size = {});

// Gives every list's memory back, display names included, so that each load allocates and
// fills its tables anew like the first load of a run.
void ReleaseAllLists();

} // namespace bench_support
