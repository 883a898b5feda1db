#!/usr/bin/env bash
# Installs every Debian package Powderline needs to build, test and play.
# This is the only place in the project that installs anything. Packages that
# are already installed are skipped, so a second run is quick and offline.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # engine libraries
  libsdl2-dev libbullet-dev libopenal-dev libvorbis-dev libogg-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev libstb-dev
  libgl-dev libgl1-mesa-dri libegl-mesa0
  # fonts for the fifteen languages
  fonts-noto-core fonts-noto-cjk
  # headless display for render tests and screenshots
  xvfb xauth
  # developer aids: a compiler cache for repeated builds, image tools for the
  # screenshots in docs/, a heap profiler for where a ride's memory goes
  ccache imagemagick pngquant heaptrack
  # packaging: the Debian package and the checks of its desktop entry,
  # AppStream metainfo and policy
  desktop-file-utils appstream lintian fakeroot dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages are installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
