#!/usr/bin/env bash
# Sets up, builds (with the address and undefined-behaviour sanitizers) into build/ and runs
# every test; then builds the optimised configuration with its tests into build-release-tests/
# (the optimiser finds warnings of its own, and every warning is an error) and runs them again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-release-tests -DCMAKE_BUILD_TYPE=Release -DQN_SANITIZE=OFF
cmake --build build-release-tests -j"$(nproc)"
ctest --test-dir build-release-tests --output-on-failure -j"$(nproc)"
