#!/usr/bin/env bash
# Sets up, builds into build-release/ and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCH=OFF
cmake --build build-release -j"$(nproc)" --target QuarnelEditor
exec ./build-release/shell/QuarnelEditor
