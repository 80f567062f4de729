#!/usr/bin/env bash
# The desktop entry and the AppStream description pass their validators, and an installation
# into an empty prefix holds the program, the entry, the icon at each size and as a drawing,
# and the description. The installed program answers --version and --help with no display.
set -euo pipefail
source_dir=$1 build_dir=$2 metainfo=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

desktop-file-validate "$source_dir/resources/desktop/be.dunmere.Vistrel.desktop"
appstreamcli validate --no-net "$metainfo"

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
share=$prefix/share
for file in "$prefix/bin/vistrel" \
    "$share/applications/be.dunmere.Vistrel.desktop" \
    "$share/metainfo/be.dunmere.Vistrel.metainfo.xml" \
    "$share/icons/hicolor/scalable/apps/be.dunmere.Vistrel.svg"; do
    [[ -s $file ]] || { echo "not installed: ${file#"$prefix"/}"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x${size}/apps/be.dunmere.Vistrel.png
    [[ -s $icon ]] || { echo "not installed: ${icon#"$prefix"/}"; exit 1; }
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" \
        | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [[ $width == "$size" && $height == "$size" ]] \
        || { echo "the ${size}-pixel icon is ${width}×${height}"; exit 1; }
done
desktop-file-validate "$share/applications/be.dunmere.Vistrel.desktop"
grep -qx 'Exec=vistrel' "$share/applications/be.dunmere.Vistrel.desktop"
grep -qx 'Icon=be.dunmere.Vistrel' "$share/applications/be.dunmere.Vistrel.desktop"

version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vistrel" --version)
[[ $version =~ ^Vistrel\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "--version printed: $version"; exit 1; }
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vistrel" --help)
[[ $help == *"--version"* && $help == *"--help"* ]] || { echo "--help printed: $help"; exit 1; }
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vistrel" --help --bogus \
    >/dev/null 2>&1 || status=$?
[[ $status -ne 0 ]] || { echo "an unknown option beside --help was accepted"; exit 1; }
echo "entry, description and icons valid and installed; $version"
