#!/usr/bin/env bash
# Configures and builds into build/: the targets named as arguments, or everything without any.
# KUGEL_WERROR=ON in the environment makes every compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUGEL_WERROR="${KUGEL_WERROR:-OFF}" >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build build -j "$(nproc)" "${targets[@]}"
