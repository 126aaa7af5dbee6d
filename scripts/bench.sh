#!/usr/bin/env bash
# Sets up, builds the benchmarks into build-bench/ (optimised, no sanitizers) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQN_BUILD_TESTS=OFF
cmake --build build-bench -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
for b in build-bench/bench/*/qn_*_bench; do
    "$b"
done
