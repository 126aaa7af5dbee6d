#pragma once
// Damaged savegames made from one small, sound savegame of the tests' builder: byte flips at
// 0.1 %, 1 % and 5 %, cut files, descriptors at -1, 0 and past the end, overlapping tables,
// and every reference and coded field at and past its table's edge. The corpus that the
// tests replay through every fuzz target, and the seeds of a longer fuzz run.
#include <cstdint>
#include <string>
#include <vector>

namespace qn_fuzz {

struct TDamagedSave {
    std::string Name; // what was done to it, usable as a file name
    std::vector<std::uint8_t> Bytes;
};

// The sound savegame first, then every damaged one; the same on every call.
std::vector<TDamagedSave> DamagedSaves();

} // namespace qn_fuzz
