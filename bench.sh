#!/usr/bin/env bash
# Installs what is missing, builds every benchmark and runs them one after another. Arguments go to each of them.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/scripts/common.sh"

install_missing_packages
build release --target benchmarks
log=$root/build/release/benchmarks.log
for source in "$root"/Benchmarks/*Benchmark.cpp; do
    name=$(basename "$source" .cpp)
    printf '\n%s\n' "$name"
    # The game writes its log to stderr, which is shown only after a failure.
    "$root/build/release/Benchmarks/$name" "$@" 2>"$log" || { cat "$log" >&2; exit 1; }
done
