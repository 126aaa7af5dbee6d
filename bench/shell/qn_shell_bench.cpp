// The batch actions and relation lists on a full-size savegame, each beside its baseline.
//
//   qn_shell_bench     run on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise
//
// "Stupidity2" over every staff member against the same record writes issued directly: one
// positioned write per record, in the same order, with nothing else done.
#include "bench/support/FullSaveGame.h"
#include "bench/support/GuiBenchMain.h"
#include "shell/qnBatch.h"
#include "store/qnCommon.h"
#include "store/qnPreference.h"
#include "store/qnStaff.h"
#include "tests/support/StoreLists.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string SavePath;

// One record write: where it goes and what it writes.
struct TWrite {
    off_t Place;
    const void* Data;
    std::size_t Size;
};

template <class R> TWrite WriteOf(const TplReadTable<R>& table, std::int32_t i) {
    return {static_cast<off_t>(table.TableOffset) + static_cast<off_t>(i) * table.RecSize,
            &table.Records[static_cast<std::size_t>(i)], sizeof(R)};
}

// The writes of "Stupidity2", in its order: each staff record, then its player, non-player
// and preference records.
std::vector<TWrite> StaffWrites() {
    std::vector<TWrite> writes;
    for (std::int32_t i = 0; i < plStaffs->RecCount; ++i) {
        const TplStaff& staff = plStaffs->Records[static_cast<std::size_t>(i)];
        const std::int32_t player = staff.PlayerIdx, nonPlayer = staff.NonPlayerIdx,
                           preference = staff.PreferenceIdx;
        writes.push_back(WriteOf(*plStaffs, i));
        if (player != -1)
            writes.push_back(WriteOf(plStaffs->Players, player));
        if (nonPlayer != -1)
            writes.push_back(WriteOf(plStaffs->NonPlayers, nonPlayer));
        if (preference != -1)
            writes.push_back(WriteOf(*plPreferences, preference));
    }
    return writes;
}

void BM_StupidityTwo(benchmark::State& state) {
    for (auto _ : state)
        ResetStaffBirthDates();
    state.counters["records"] = static_cast<double>(StaffWrites().size());
}

void BM_DirectRecordWrites(benchmark::State& state) {
    const std::vector<TWrite> writes = StaffWrites();
    const int fd = ::open(SavePath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("cannot open the savegame");
        return;
    }
    for (auto _ : state)
        for (const TWrite& w : writes)
            benchmark::DoNotOptimize(::pwrite(fd, w.Data, w.Size, w.Place));
    ::close(fd);
    state.counters["records"] = static_cast<double>(writes.size());
}

BENCHMARK(BM_StupidityTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectRecordWrites)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunGuiBenchmarks(
        argc, argv, "full.sav",
        [](const std::filesystem::path& path) {
            SavePath = path.string();
            bench_support::FullSaveGame().WriteTo(path);
        },
        [] { testing_support::LoadAllLists(); });
}
