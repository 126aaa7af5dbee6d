// Every fuzz target over its seeds (the damaged savegames, the registry tests' hives) and over
// the inputs kept from findings (fuzz/findings/TARGET/): no finding, no sanitizer report.
#include "fuzz/FuzzTargets.h"
#include "store/qnStadium.h"
#include "store/qnStaff.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qn_fuzz {
// GoogleTest finds this overload through the parameter's namespace, so it has to stay in qn_fuzz;
// without it, failures would show the struct as raw bytes.
void PrintTo(const TFuzzTarget& target, std::ostream* out) {
    *out << target.Name;
}
} // namespace qn_fuzz

namespace {

void ExpectNoFinding(const qn_fuzz::TFuzzTarget& target, const std::string& name,
                     const std::vector<std::uint8_t>& bytes) {
    // Findings are reported as non-fatal failures, so the remaining inputs are still replayed.
    const qn_fuzz::TFindings findings = target.Run(bytes.data(), bytes.size());
    for (const std::string& finding : findings)
        ADD_FAILURE() << target.Name << " on " << name << ": " << finding;
}

std::string NameOf(const ::testing::TestParamInfo<qn_fuzz::TFuzzTarget>& info) {
    return info.param.Name;
}

class Replay : public ::testing::TestWithParam<qn_fuzz::TFuzzTarget> {};

TEST_P(Replay, FindsNothingInItsSeedsNorInTheInputsOfEarlierFindings) {
    const qn_fuzz::TSeeds seeds = GetParam().Seeds();
    ASSERT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size();
         i += static_cast<std::size_t>(GetParam().ReplayStride))
        ExpectNoFinding(GetParam(), seeds[i].Name, seeds[i].Bytes);
    const std::filesystem::path folder = std::filesystem::path(QN_FINDINGS_DIR) / GetParam().Name;
    if (!std::filesystem::is_directory(folder))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        ExpectNoFinding(GetParam(), entry.path().filename().string(), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Replay, ::testing::ValuesIn(qn_fuzz::FuzzTargets()), NameOf);

std::vector<qn_fuzz::TFuzzTarget> SavegameTargets() {
    std::vector<qn_fuzz::TFuzzTarget> targets;
    for (const qn_fuzz::TFuzzTarget& target : qn_fuzz::FuzzTargets())
        if (target.Seeds == &qn_fuzz::SavegameSeeds)
            targets.push_back(target);
    return targets;
}

class SavegameTarget : public ::testing::TestWithParam<qn_fuzz::TFuzzTarget> {};

// The targets on a savegame reach its records: the sound savegame, the seed that the damaged
// ones are made from, loads whole.
TEST_P(SavegameTarget, LoadsTheSoundSavegameWhole) {
    const qn_fuzz::TSeeds saves = qn_fuzz::SavegameSeeds();
    ASSERT_GT(saves.size(), 300u);
    ExpectNoFinding(GetParam(), saves[0].Name, saves[0].Bytes);
    EXPECT_EQ(plStadiums->Records.size(), 4u);
    EXPECT_EQ(plStaffs->DisplayNames.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Each, SavegameTarget, ::testing::ValuesIn(SavegameTargets()), NameOf);

} // namespace
