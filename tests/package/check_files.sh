#!/usr/bin/env bash
# Checks the unpacked Debian package as desktops and software centres read it: the desktop entry and
# the metainfo validate and agree on one name, the entry's Exec and Path are files the package holds,
# the icons are there, and the Depends line names what the program opens and links. Then checks that
# cmake --install into another prefix, one with a blank in it, writes paths into that prefix.
# usage: check_files.sh <build-folder> <unpacked-root> <application-id>
set -euo pipefail
build=$1 root=$2 id=$3
package=$(ls "$build"/kelmora_1.0*_"$(dpkg --print-architecture)".deb)
entry=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
value() { sed -n "s/^$1=//p" "$2"; }

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

# One name for all: the entry's file and icon, the metainfo's id and launchable.
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
[ "$(value Icon "$entry")" = "$id" ] || fail "the entry's icon is not $id"
for size in 16 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size}x$size icon at $icon"
done

# The menu entry starts the packaged program beside the packaged demo Bin.
exec_path=$(value Exec "$entry") folder=$(value Path "$entry")
case $exec_path in /*) ;; *) fail "Exec is not an absolute path: $exec_path" ;; esac
[ -x "$root$exec_path" ] || fail "Exec names $exec_path, which the package does not hold"
for file in Bin/Image/0.jpg Bin/Image/26.jpg Bin/Melody/0.wav Bin/Melody/26.wav; do
  [ -f "$root$folder/$file" ] || fail "Path names $folder, where the package has no $file"
done

# What shlibdeps cannot see (SDL2, opened at the first sound) and what it can (Qt's widgets).
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libsdl2-2.0-0 libqt6widgets6 fonts-liberation2 fonts-dejavu-core; do
  [[ ", $depends," =~ ,\ $library[\ ,] ]] || fail "Depends does not name $library"
done
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the section is not games"
[ -n "$(dpkg-deb -f "$package" Maintainer)" ] || fail "no maintainer"

# Another prefix, a blank in its name: the entry names the program there, quoted, and its data folder.
prefix=$(mktemp -d)/"a prefix"
trap 'rm -rf "$(dirname "$prefix")"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
other=$prefix/share/applications/$id.desktop
desktop-file-validate "$other" || fail "desktop-file-validate rejects $other"
[ "$(value Exec "$other")" = "\"$prefix/bin/kelmora\"" ] || fail "Exec=$(value Exec "$other") under $prefix"
[ "$(value Path "$other")" = "$prefix/share/kelmora" ] || fail "Path=$(value Path "$other") under $prefix"
[ -x "$prefix/bin/kelmora" ] && [ -f "$prefix/share/kelmora/Bin/Image/0.jpg" ] ||
  fail "cmake --install left out the program or the demo Bin under $prefix"

exit $((failures > 0))
