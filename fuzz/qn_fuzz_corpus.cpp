// Writes the damaged savegames into a folder, one file each: the seeds of a fuzz run.
#include "fuzz/DamagedSaves.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const qn_fuzz::TDamagedSave& save : qn_fuzz::DamagedSaves()) {
        std::ofstream out(folder / (save.Name + ".sav"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(save.Bytes.data()),
                  static_cast<std::streamsize>(save.Bytes.size()));
    }
    return 0;
}
