#pragma once
// What the fuzz targets share: the input as the savegame file, the program's lists emptied
// before each input, and the check of the file after the writes.
#include "fuzz/FuzzTargets.h"

#include <string>
#include <vector>

namespace qn_fuzz {

using TBytes = std::vector<std::uint8_t>;

// Writes the input into this process's savegame file (in memory where /dev/shm is there).
std::string WriteInput(const std::uint8_t* data, std::size_t size);
TBytes FileBytes(const std::string& path);

// The lists are the program's globals: each input starts from empty ones, as a run does.
void EmptyLists();

// A finding for a file whose size changed or whose bytes changed outside every table that
// the lists hold (the records a command may write).
void CheckFileAfterWrites(TFindings& findings, const std::string& path, const std::uint8_t* data,
                          std::size_t size);

} // namespace qn_fuzz
