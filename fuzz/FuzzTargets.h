#pragma once
// The fuzz targets: each takes one input (a savegame's or a registry hive's bytes) and returns
// its findings, empty when there are none. libFuzzer's entry points and the replay of the seeds
// in the tests share them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qn_fuzz {

using TFindings = std::vector<std::string>;
using TTargetRun = TFindings (*)(const std::uint8_t* data, std::size_t size);

struct TSeed {
    std::string Name; // usable as a file name
    std::vector<std::uint8_t> Bytes;
};
using TSeeds = std::vector<TSeed>;

// The damaged savegames (DamagedSaves.h), the sound one first: the seeds of the targets that
// take a savegame.
TSeeds SavegameSeeds();
// The registry tests' hives, each a whole system.reg: the seeds of the registry target.
TSeeds HiveSeeds();

struct TFuzzTarget {
    const char* Name;
    TTargetRun Run;
    TSeeds (*Seeds)();
    int ReplayStride; // the tests replay every n-th seed through it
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

// The registry reader: the bytes as the Wine prefix's system.reg, read as the program reads
// the game's folder (the game's key as a 32-bit program sees it, its value "Location"), and
// both views of the key parsed straight from the bytes. A finding is an error that is not the
// reader's own, or a "Location" read with a zero character in it or from a key without one.
TFindings RunRegistryTarget(const std::uint8_t* data, std::size_t size);

// Every target, by name (the replay runs each over its seeds).
const std::vector<TFuzzTarget>& FuzzTargets();

} // namespace qn_fuzz
