#!/usr/bin/env bash
# Sets up the machine, builds everything and starts Tavodesk in demo mode.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build_dir=${TAVODESK_BUILD_DIR:-build}
if [ -x "$build_dir/bin/Tavodesk" ]; then
  exec "$build_dir/bin/Tavodesk" "$@"
fi
echo "Built the libraries in $build_dir; the Tavodesk program itself is not part of the tree yet."
