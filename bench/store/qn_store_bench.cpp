// Loading, display names and search on a full-size savegame, each beside its baseline.
//
//   qn_store_bench                    run the benchmarks (the savegame is made in /tmp)
//   qn_store_bench --generate FILE    only write the full-size savegame
//   qn_store_bench --load FILE        only load every list from FILE (for /usr/bin/time -v)
#include "bench/support/FullSaveGame.h"
#include "store/qnCity.h"
#include "store/qnClub.h"
#include "store/qnClubComp.h"
#include "store/qnContinent.h"
#include "store/qnName.h"
#include "store/qnNation.h"
#include "store/qnOfficial.h"
#include "store/qnPreference.h"
#include "store/qnSearch.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"
#include "tests/support/StoreLists.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// main sets this before the first load or benchmark runs; the load and read cases below take their
// file from it.
std::string SavePath;

// The savegame is opened before the lists load from it. The qualified name matters: an unqualified
// call would find this function again and recurse without end.
void LoadAllLists() {
    OpenSaveGame(SavePath);
    testing_support::LoadAllLists();
}

void BM_LoadAllLists(benchmark::State& state) {
    for (auto _ : state) {
        // Freeing the previous pass's records stays off the clock, so a pass times only the load,
        // and the vectors it fills start without storage.
        state.PauseTiming();
        bench_support::ReleaseAllLists();
        state.ResumeTiming();
        LoadAllLists();
        benchmark::DoNotOptimize(plStaffs->Records.data());
    }
    // Counts the whole file's size, as the single-read baseline does, so that the two rates can be
    // compared directly.
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(SavePath));
}
BENCHMARK(BM_LoadAllLists)->Unit(benchmark::kMillisecond);

// Baseline: the whole file in one read() into a fresh buffer.
void BM_ReadWholeFileOnce(benchmark::State& state) {
    for (auto _ : state) {
        int fd = ::open(SavePath.c_str(), O_RDONLY);
        struct stat st {};
        ::fstat(fd, &st);
        // The vector zeroes its bytes before the read overwrites them, so that cost, like the
        // allocation, is part of the measured pass.
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size));
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(SavePath));
}
BENCHMARK(BM_ReadWholeFileOnce)->Unit(benchmark::kMillisecond);

// What a naive stream does: the same tables, one read call per record.
void BM_ReadRecordAtATime(benchmark::State& state) {
    struct Table {
        std::int32_t descPos, recSize;
    };
    // Each pair is the file position of a table's eight-byte descriptor and the size of one of its
    // records in bytes.
    const Table tables[] = {{12, 198},  {280, 43},   {548, 60},   {816, 60},   {1084, 60},
                            {1352, 56}, {3764, 290}, {1620, 581}, {2424, 107}, {4300, 110},
                            {5104, 70}, {4836, 68},  {4568, 52},  {4032, 78}};
    for (auto _ : state) {
        int fd = ::open(SavePath.c_str(), O_RDONLY);
        std::vector<std::vector<char>> held;
        for (const Table& t : tables) {
            // The descriptor gives the position of the first record, then the table's length in
            // bytes. With a record size of 60, a length of 6000 means 100 records. pread leaves
            // the file offset alone, so the lseek below is what places the record reads.
            std::int32_t desc[2];
            ::pread(fd, desc, 8, t.descPos);
            const std::int32_t count = desc[1] / t.recSize;
            std::vector<char> records(static_cast<std::size_t>(count) * t.recSize);
            ::lseek(fd, desc[0], SEEK_SET);
            for (std::int32_t k = 0; k < count; ++k)
                benchmark::DoNotOptimize(
                    ::read(fd, records.data() + static_cast<std::size_t>(k) * t.recSize,
                           static_cast<std::size_t>(t.recSize)));
            // Keeps every table's buffer alive until the pass ends, so that all the tables are in
            // memory together, as after a real load. The move hands over the buffer without
            // copying it.
            held.push_back(std::move(records));
        }
        ::close(fd);
        benchmark::DoNotOptimize(held.data());
    }
}
BENCHMARK(BM_ReadRecordAtATime)->Unit(benchmark::kMillisecond);

// The load runs once, before timing. The names of one pass are still there when the next begins,
// as only the load cases release them.
void BM_MakeDisplayNames(benchmark::State& state) {
    LoadAllLists();
    for (auto _ : state) {
        plStaffs->MakeDisplayNames();
        benchmark::DoNotOptimize(plStaffs->DisplayNames.data());
    }
    state.SetItemsProcessed(state.iterations() * plStaffs->RecCount);
}
BENCHMARK(BM_MakeDisplayNames)->Unit(benchmark::kMillisecond);

// Both searches use this text, which joins two of the generator's syllables. The plain find is
// case-sensitive, so it does not match a word's opening "Romi".
const char* const Needle = "romi";

void BM_SearchDisplayNames(benchmark::State& state) {
    LoadAllLists();
    plStaffs->MakeDisplayNames();
    for (auto _ : state) {
        // Built inside the loop, so that preparing the search counts towards each pass.
        const TTextSearch search(Needle);
        std::vector<std::int32_t> hits;
        for (std::int32_t i = 0; i < plStaffs->RecCount; ++i)
            if (search.Matches(plStaffs->DisplayNames[static_cast<std::size_t>(i)]))
                hits.push_back(i);
        benchmark::DoNotOptimize(hits.data());
        // Assigned, not added, so the counter shows the hits of one pass however many passes run.
        state.counters["hits"] = static_cast<double>(hits.size());
    }
}
BENCHMARK(BM_SearchDisplayNames)->Unit(benchmark::kMicrosecond);

// Baseline: a plain std::string_view::find loop over the same strings.
void BM_PlainFindLoop(benchmark::State& state) {
    // Loads again instead of relying on an earlier case, so that a benchmark filter can run this
    // one alone.
    LoadAllLists();
    plStaffs->MakeDisplayNames();
    const std::string_view needle(Needle);
    for (auto _ : state) {
        std::vector<std::int32_t> hits;
        for (std::size_t i = 0; i < plStaffs->DisplayNames.size(); ++i)
            if (std::string_view(plStaffs->DisplayNames[i]).find(needle) != std::string_view::npos)
                hits.push_back(static_cast<std::int32_t>(i));
        benchmark::DoNotOptimize(hits.data());
        state.counters["hits"] = static_cast<double>(hits.size());
    }
}
BENCHMARK(BM_PlainFindLoop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The two file modes are handled before the benchmark library sees the arguments, and return
    // without running a benchmark.
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        bench_support::FullSaveGame().WriteTo(argv[2]);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0) {
        SavePath = argv[2];
        LoadAllLists();
        plStaffs->MakeDisplayNames();
        std::printf("loaded %d staff, %d clubs\n", plStaffs->RecCount, plClubs->RecCount);
        return 0;
    }
    // Declared at this level so that it outlives the benchmark runs, which reopen the file in it.
    testing_support::TempDir dir;
    SavePath = dir.File("full.sav").string();
    bench_support::FullSaveGame().WriteTo(SavePath);
    std::printf("savegame: %llu bytes\n",
                static_cast<unsigned long long>(std::filesystem::file_size(SavePath)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
