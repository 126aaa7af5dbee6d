/*
 * Builds the list of targets on the first call, with the frames target compiled in only under
 * QN_FUZZ_FRAMES.
 */
#include "fuzz/FuzzTargets.h"

namespace qn_fuzz {

const std::vector<TFuzzTarget>& FuzzTargets() {
    static const std::vector<TFuzzTarget> targets = {
        {"store", &RunStoreTarget, 1},
#ifdef QN_FUZZ_FRAMES
        {"frames", &RunFramesTarget, 8},
#endif
    };
    return targets;
}

} // namespace qn_fuzz
