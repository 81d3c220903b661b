#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tavodesk needs.
# Safe to run again: when everything is present it does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qtdeclarative5-dev-tools
  qtquickcontrols2-5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools
  qml-module-qtquick2 qml-module-qtquick-controls qml-module-qtquick-controls2
  qml-module-qtquick-layouts qml-module-qtquick-window2 qml-module-qtquick-dialogs
  qml-module-qtquick-privatewidgets qml-module-qtqml-models2 qml-module-qtgraphicaleffects
  qml-module-qtmultimedia qml-module-qttest qml-module-qt-labs-settings
  qml-module-qt-labs-folderlistmodel
  libqt5sql5-sqlite libqt5svg5-dev qtpositioning5-dev libqt5positioning5-plugins
  libmosquitto-dev mosquitto mosquitto-clients
  libssl-dev openssl ca-certificates
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core
  xdotool imagemagick
  iproute2 dbus
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
