#!/usr/bin/env bash
# Sets up the machine, builds the program (only the program and the libraries
# it links; scripts/test.sh builds the rest) and starts Tavodesk in demo mode
# on its embedded demo project. The program keeps its data in a folder of its
# own under the build folder, so a real installation's data is never touched.
# TAVODESK_JOBS sets the parallel build jobs (default: every core).
# Arguments go to the program (a .tvd or .esf file to import), read from the
# folder this script was started in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/jobs.sh
source "$root/scripts/jobs.sh"
bash "$root/scripts/setup.sh"
echo "Building Tavodesk: the first build takes several minutes"
bash "$root/scripts/build.sh" Tavodesk
build_dir=${TAVODESK_BUILD_DIR:-build}
case "$build_dir" in
  /*) ;;
  *) build_dir="$root/$build_dir" ;;
esac
home="$build_dir/demo-home"
conf="$home/data/Velko/Tavodesk/conf"
mkdir -p "$conf" "$home/config"
# Demo mode is a user preference; the first start here switches it on. A user
# who switches it off in the program keeps that choice.
if [ ! -e "$conf/user_pref.json" ]; then
  printf '{\n    "demo_mode": true\n}\n' > "$conf/user_pref.json"
fi
echo "Starting Tavodesk; its data and its log are in $home/data/Velko/Tavodesk"
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
# Outside a desktop session (a container, a virtual display) there is no
# runtime folder; Qt wants one that only this user can read.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$home/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
exec "$build_dir/bin/Tavodesk" "$@"
