#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/scripts/common.sh"

install_missing_packages
build release
run_tests release "$@"
