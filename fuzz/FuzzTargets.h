#pragma once
// The fuzz targets: each takes one input (a savegame's bytes) and returns its findings, empty
// when there are none. libFuzzer's entry points and the corpus replay of the tests share them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qn_fuzz {

using TFindings = std::vector<std::string>;
using TTargetRun = TFindings (*)(const std::uint8_t* data, std::size_t size);

struct TFuzzTarget {
    const char* Name;
    TTargetRun Run;
    int ReplayStride; // the tests replay every n-th damaged savegame through it
};

// The store: the bytes opened as the savegame, the header test, every list loaded in the
// load command's order until the first error, the display names, the texts derived from every
// held record (references followed only into held records), and every record written back
// unchanged, after which the file must hold the input's bytes.
TFindings RunStoreTarget(const std::uint8_t* data, std::size_t size);

// The frames: the real load command of the main window on the bytes, then on each of the
// eight pages View All, every line shown (up to a dozen), Save and every enabled button of the
// page (jumps and relation lists), the player filter, and both batch commands answered OK.
// A finding is an error box that is not one of the program's errors, a change of the file's
// size, or a byte changed outside the tables of records.
TFindings RunFramesTarget(const std::uint8_t* data, std::size_t size);

// Every target, by name (the replay runs each over the corpus).
const std::vector<TFuzzTarget>& FuzzTargets();

} // namespace qn_fuzz
