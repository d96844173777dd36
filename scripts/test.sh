#!/usr/bin/env bash
# Builds everything with every compiler warning an error and runs every test (window tests on the offscreen
# platform; one of them checks that clang-format leaves every source as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
KUGEL_WERROR=ON bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc)"
