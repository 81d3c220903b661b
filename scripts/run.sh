#!/usr/bin/env bash
# Sets up the machine, builds everything and starts Tavodesk in demo mode on
# its embedded demo project. The program keeps its data in a folder of its
# own under the build folder, so a real installation's data is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build_dir=${TAVODESK_BUILD_DIR:-build}
home="$(pwd)/$build_dir/demo-home"
conf="$home/data/Velko/Tavodesk/conf"
mkdir -p "$conf" "$home/config"
# Demo mode is a user preference; the first start here switches it on. A user
# who switches it off in the program keeps that choice.
if [ ! -e "$conf/user_pref.json" ]; then
  printf '{\n    "demo_mode": true\n}\n' > "$conf/user_pref.json"
fi
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
exec "$build_dir/bin/Tavodesk" "$@"
