#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks it as a packager would:
# the desktop entry and AppStream metainfo validate, every icon size is there,
# and the installed game runs headless from / with its own resources.
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
id=example.powderline.Powderline
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" > /dev/null
for size in 16 22 24 32 48 64 128 256 512; do
  test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
test -s "$prefix/share/man/man6/powderline.6.gz"
test -s "$prefix/share/doc/powderline/copyright"
bin=$(find "$prefix" -type f -name powderline -perm -u+x | head -1)
"$bin" --version | grep -q "^Powderline "
(cd / && "$bin" --headless --frames 60 --data-dir "$data" --report "$data/report.json")
grep -q '"frames": *60' "$data/report.json" || grep -q '"frames":60' "$data/report.json"
# It read the installed resources, not the source tree it was built from:
# without the installed scene list it cannot start.
mv "$prefix/share/powderline/scenes/build.json" "$prefix/build.json.away"
if (cd / && "$bin" --headless --frames 10 --data-dir "$data" 2> /dev/null); then
  echo "check-install: the installed game started without its installed scenes" >&2
  exit 1
fi
echo "check-install: installed tree is complete and the game runs from / on its own resources"
