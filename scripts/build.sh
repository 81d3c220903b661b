#!/usr/bin/env bash
# Configures and builds the tree into ./build (Ninja, ccache when present).
#
#   scripts/build.sh [-D<OPTION>=<value>...] [target...]
#
# -D options go to CMake's configure step (run again when one differs from
# the build folder's cache); without a target everything is built. TAVODESK_BUILD_DIR picks the build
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
configure=false
if [ ! -f "$build_dir/build.ninja" ]; then
  configure=true
fi
for option in ${options[@]+"${options[@]}"}; do
  name=${option#-D}
  name=${name%%=*}
  name=${name%%:*}
  value=${option#*=}
  # A configure run rewrites generated files, which rebuilds what uses them.
  grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
    "$build_dir/CMakeCache.txt" 2>/dev/null || configure=true
done
if $configure; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${options[@]+"${options[@]}"}
fi
cmake --build "$build_dir" --parallel "$tavodesk_jobs" ${targets[@]+"${targets[@]}"}
