// Every fuzz target over the corpus of damaged savegames and over the inputs kept from
// findings (fuzz/findings/TARGET/): no finding, no sanitizer report.
#include "fuzz/DamagedSaves.h"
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

class Replay : public ::testing::TestWithParam<qn_fuzz::TFuzzTarget> {};

void ExpectNoFinding(const qn_fuzz::TFuzzTarget& target, const std::string& name,
                     const std::vector<std::uint8_t>& bytes) {
    // Findings are reported as non-fatal failures, so the remaining inputs are still replayed.
    const qn_fuzz::TFindings findings = target.Run(bytes.data(), bytes.size());
    for (const std::string& finding : findings)
        ADD_FAILURE() << target.Name << " on " << name << ": " << finding;
}

TEST_P(Replay, FindsNothingInTheDamagedSavesNorInTheInputsOfEarlierFindings) {
    const auto saves = qn_fuzz::DamagedSaves();
    ASSERT_GT(saves.size(), 300u);
    // The sound savegame that the others are made from loads whole.
    ExpectNoFinding(GetParam(), saves[0].Name, saves[0].Bytes);
    // These counts read the global lists as the run just above left them, so they must stand
    // before the loop, which loads other inputs.
    EXPECT_EQ(plStadiums->Records.size(), 4u);
    EXPECT_EQ(plStaffs->DisplayNames.size(), 4u);
    // A stride of 1 replays every savegame; a stride of 8 takes 0, 8, 16 and so on.
    for (std::size_t i = 0; i < saves.size();
         i += static_cast<std::size_t>(GetParam().ReplayStride))
        ExpectNoFinding(GetParam(), saves[i].Name, saves[i].Bytes);
    const std::filesystem::path folder = std::filesystem::path(QN_FINDINGS_DIR) / GetParam().Name;
    // A target without a folder of kept inputs passes on the corpus alone.
    if (!std::filesystem::is_directory(folder))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        ExpectNoFinding(GetParam(), entry.path().filename().string(), bytes);
    }
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, Replay, ::testing::ValuesIn(qn_fuzz::FuzzTargets()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
