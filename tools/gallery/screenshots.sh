#!/usr/bin/env bash
# Grabs every gallery page in the light and the dark theme, wide (1280x800, three page columns)
# and narrow (480x800, one column), under Xvfb with Mesa's OpenGL: the software back end of
# Qt Quick draws no shadows, glow or tint.
#   bash tools/gallery/screenshots.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${TAVODESK_BUILD_DIR:-build}
gallery="$build_dir/bin/tavodesk-gallery"
out=${1:-$build_dir/gallery-shots}
if [ ! -x "$gallery" ]; then
  echo "screenshots: build the gallery first: cmake --build $build_dir --target tavodesk-gallery" >&2
  exit 1
fi
mkdir -p "$out"
unset QT_QUICK_BACKEND QMLSCENE_DEVICE
status=0
for theme in light dark; do
  for layout in 1280x800:3 480x800:1; do
    xvfb-run -a -s "-screen 0 1920x1080x24" "$gallery" --theme "$theme" \
      --size "${layout%%:*}" --columns "${layout##*:}" --shots "$out" || status=1
  done
done
exit $status
