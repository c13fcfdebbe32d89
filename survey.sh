#!/usr/bin/env bash
# Lets two bots play every level and prints how they fare; see docs/campaign.md. Arguments go to the survey.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/scripts/common.sh"

install_missing_packages
build release --target survey
exec "$root/build/release/Tests/survey" "$@"
