/*
 * Gives the fuzz targets one scratch savegame per process and a way to judge it after the writes.
 * A run puts its input there with WriteInput, resets the global lists with EmptyLists, works on
 * the file and then reads it back. CheckFileAfterWrites takes the permitted ranges from those same
 * lists, so it has to run before the next EmptyLists.
 */
#include "fuzz/StoreFuzzSupport.h"

#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace qn_fuzz {
namespace {

// The process id in the name keeps parallel runs apart; within one process each input overwrites
// the one before.
std::string InputPath() {
    static const std::string path = [] {
        const char* folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        return std::string(folder) + "/qn-fuzz-" + std::to_string(::getpid()) + ".sav";
    }();
    return path;
}

// Offset and count go with the records, because CheckFileAfterWrites computes its ranges from
// them: left over from an earlier input, they would excuse changed bytes in this one.
template <class TTable> void Empty(TTable& table) {
    table.Records.clear();
    table.TableOffset = 0;
    table.RecCount = 0;
}

std::vector<const TplTableInfo*> HeldTables() {
    return {plContinents,
            &plNames->FirstNames,
            &plNames->SecondNames,
            &plNames->CommonNames,
            plOfficials,
            plCities,
            plNations,
            plClubs,
            plClubComps,
            plStaffs,
            &plStaffs->Players,
            &plStaffs->NonPlayers,
            plPreferences,
            plStadiums};
}

} // namespace

std::string WriteInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = InputPath();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

TBytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), {});
}

void EmptyLists() {
    Empty(*plContinents);
    Empty(*plOfficials);
    Empty(plNames->FirstNames);
    Empty(plNames->SecondNames);
    Empty(plNames->CommonNames);
    Empty(*plCities);
    Empty(*plNations);
    Empty(*plClubs);
    Empty(*plClubComps);
    Empty(*plStaffs);
    Empty(plStaffs->Players);
    Empty(plStaffs->NonPlayers);
    plStaffs->DisplayNames.clear();
    Empty(*plPreferences);
    Empty(*plStadiums);
}

void CheckFileAfterWrites(TFindings& findings, const std::string& path, const std::uint8_t* data,
                          std::size_t size) {
    const TBytes after = FileBytes(path);
    // The size comes first, since the loop below indexes both buffers by the input's positions and
    // would read past a shorter file.
    if (after.size() != size) {
        findings.push_back("the file's size changed from " + std::to_string(size) + " to " +
                           std::to_string(after.size()));
        return;
    }
    const auto tables = HeldTables();
    for (std::size_t i = 0; i < size; ++i) {
        if (after[i] == data[i])
            continue;
        bool inRecords = false;
        for (const TplTableInfo* t : tables) {
            const auto from = static_cast<std::int64_t>(t->TableOffset);
            // Widened before multiplying, as a damaged count can pass 32 bits: 300,000,000 records
            // of 10 bytes make 3,000,000,000.
            const std::int64_t to = from + static_cast<std::int64_t>(t->RecCount) * t->RecSize;
            const auto at = static_cast<std::int64_t>(i);
            inRecords = inRecords || (at >= from && at < to);
        }
        if (!inRecords) {
            findings.push_back("byte " + std::to_string(i) + " outside the records changed");
            return;
        }
    }
}

} // namespace qn_fuzz
