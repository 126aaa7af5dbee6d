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
};

// The store: the bytes opened as the savegame, the header test, every list loaded in the
// load command's order until the first error, the display names, the texts derived from every
// held record (references followed only into held records), and every record written back
// unchanged, after which the file must hold the input's bytes.
TFindings RunStoreTarget(const std::uint8_t* data, std::size_t size);

// Every target, by name (the replay runs each over the corpus).
const std::vector<TFuzzTarget>& FuzzTargets();

} // namespace qn_fuzz
