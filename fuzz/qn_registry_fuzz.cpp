// libFuzzer's entry for the registry target: a finding ends the run with the input kept.
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qn_fuzz::TFindings findings = qn_fuzz::RunRegistryTarget(data, size);
    for (const std::string& finding : findings)
        std::fprintf(stderr, "finding: %s\n", finding.c_str());
    if (!findings.empty())
        std::abort();
    return 0;
}
