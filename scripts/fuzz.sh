#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the address and undefined-behaviour
# sanitizers into build-fuzz/ and runs each for MINUTES minutes (default 10) with
# QN_FUZZ_WORKERS workers (default 8), seeded with the damaged savegames of the tests (the
# store and the frames) or with the registry tests' hives (the registry reader).
# Each target's corpus grows in build-fuzz/corpus/TARGET/; the input of a finding is kept in
# fuzz/findings/TARGET/ (minimise it with -minimize_crash=1 and commit it: the tests replay
# every file there).
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 1 ]; then
    echo "usage: $0 [MINUTES >= 1]" >&2
    exit 2
fi
workers="${QN_FUZZ_WORKERS:-8}"
bash scripts/setup.sh
# clang and its libFuzzer runtime, only for this script.
for p in clang libclang-rt-14-dev; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            clang libclang-rt-14-dev
        break
    fi
done
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQN_FUZZ=ON \
    -DQN_SANITIZE=ON -DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCH=OFF
targets=(store frames registry)
programs=(qn_fuzz_corpus)
for t in "${targets[@]}"; do
    programs+=("qn_${t}_fuzz")
done
cmake --build build-fuzz -j"$(nproc)" --target "${programs[@]}"
rm -rf build-fuzz/seeds
build-fuzz/fuzz/qn_fuzz_corpus build-fuzz/seeds
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
    seeds=build-fuzz/seeds/savegames
    [ "$t" = registry ] && seeds=build-fuzz/seeds/hives
    mkdir -p "build-fuzz/corpus/$t" "fuzz/findings/$t"
    echo "== $t: $minutes minutes, $workers workers"
    "build-fuzz/fuzz/qn_${t}_fuzz" -fork="$workers" -ignore_crashes=1 \
        -max_total_time=$((minutes * 60)) -max_len=200000 -timeout=30 \
        -artifact_prefix="fuzz/findings/$t/" "build-fuzz/corpus/$t" "$seeds" ||
        status=1
    found=$(find "fuzz/findings/$t" -type f | wc -l)
    echo "== $t: $found inputs in fuzz/findings/$t"
done
exit $status
