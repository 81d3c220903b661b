#!/usr/bin/env bash
# Configures and builds the tree into ./build (Ninja, ccache when present).
#
#   scripts/build.sh [-D<OPTION>=<value>...] [target...]
#
# -D options go to CMake's configure step (run again whenever one is given);
# without a target everything is built. TAVODESK_BUILD_DIR picks the build
# folder, TAVODESK_JOBS the number of parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/jobs.sh
source scripts/jobs.sh
build_dir=${TAVODESK_BUILD_DIR:-build}
options=()
targets=()
for arg in "$@"; do
  case "$arg" in
    -D*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
if [ ! -f "$build_dir/build.ninja" ] || [ ${#options[@]} -gt 0 ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${options[@]+"${options[@]}"}
fi
cmake --build "$build_dir" --parallel "$tavodesk_jobs" ${targets[@]+"${targets[@]}"}
