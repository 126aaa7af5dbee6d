/*
 * Lists the fuzz targets that this build's macros compile in, each with its seeds.
 */
#include "fuzz/FuzzTargets.h"

namespace qn_fuzz {

const std::vector<TFuzzTarget>& FuzzTargets() {
    // A stride of 8 replays seeds 0, 8, 16 and so on.
    static const std::vector<TFuzzTarget> targets = {
        {"store", &RunStoreTarget, &SavegameSeeds, 1},
#ifdef QN_FUZZ_FRAMES
        {"frames", &RunFramesTarget, &SavegameSeeds, 8},
#endif
#ifdef QN_FUZZ_REGISTRY
        {"registry", &RunRegistryTarget, &HiveSeeds, 1},
#endif
    };
    return targets;
}

} // namespace qn_fuzz
