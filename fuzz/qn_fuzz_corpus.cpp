// Writes the seeds of a fuzz run into a folder, one file each: the damaged savegames into
// FOLDER/savegames, the registry tests' hives into FOLDER/hives.
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void WriteSeeds(const std::filesystem::path& folder, const qn_fuzz::TSeeds& seeds,
                const char* extension) {
    std::filesystem::create_directories(folder);
    for (const qn_fuzz::TSeed& seed : seeds) {
        std::ofstream out(folder / (seed.Name + extension), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.Bytes.data()),
                  static_cast<std::streamsize>(seed.Bytes.size()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    WriteSeeds(folder / "savegames", qn_fuzz::SavegameSeeds(), ".sav");
    WriteSeeds(folder / "hives", qn_fuzz::HiveSeeds(), ".reg");
    return 0;
}
