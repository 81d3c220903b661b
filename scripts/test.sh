#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test under CTest.
# GUI tests need a display; the whole run goes under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build_dir=${TAVODESK_BUILD_DIR:-build}
cd "$build_dir"
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel "$(nproc)" --timeout 600
