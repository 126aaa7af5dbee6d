// libFuzzer's entry for one target, the one QN_FUZZ_RUN names (each program builds this with
// its own): a finding ends the run with the input kept.
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qn_fuzz::TFindings findings = qn_fuzz::QN_FUZZ_RUN(data, size);
    for (const std::string& finding : findings)
        std::fprintf(stderr, "finding: %s\n", finding.c_str());
    if (!findings.empty())
        std::abort();
    return 0;
}
