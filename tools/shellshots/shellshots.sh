#!/usr/bin/env bash
# Grabs the shell's views to PNG under a virtual X server; see README.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${TAVODESK_BUILD_DIR:-build}
out=${1:-$build_dir/shellshots}
mkdir -p "$out"
export LIBGL_ALWAYS_SOFTWARE=1
unset QT_QUICK_BACKEND QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/bin/tavodesk-shellshots" "$out"
