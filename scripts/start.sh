#!/usr/bin/env bash
# Builds the programs and their files (not the tests and benchmarks) and starts the window program; any
# arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh kugelorakel orakel orakel-server slip_pictures_files
exec build/bin/kugelorakel "$@"
