/*
 * Converts both seed sources to TSeeds in their own order, so the sound savegame stays at index 0.
 */
#include "fuzz/DamagedSaves.h"
#include "fuzz/FuzzTargets.h"
#include "tests/support/RegistryHives.h"

namespace qn_fuzz {

TSeeds SavegameSeeds() {
    TSeeds seeds;
    // The returned list lives until the loop ends, so its contents can be moved out.
    for (TDamagedSave& save : DamagedSaves())
        seeds.push_back({std::move(save.Name), std::move(save.Bytes)});
    return seeds;
}

TSeeds HiveSeeds() {
    TSeeds seeds;
    for (const testing_support::TNamedHive& hive : testing_support::RegistryHives())
        seeds.push_back({hive.Name, std::vector<std::uint8_t>(hive.Text.begin(), hive.Text.end())});
    return seeds;
}

} // namespace qn_fuzz
