#!/usr/bin/env bash
# Checks the unpacked Debian package as desktops and software centres read it: the desktop entry and
# the metainfo validate and agree on one name, the entry's Exec names the program and the demo Bin the
# package holds, the icons are there, and the Depends line names what the program opens and links.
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

# The menu entry starts the packaged program through sh, which chooses its folder, with the package's
# demo Bin to fall back on.
exec_line=$(value Exec "$entry")
[[ $exec_line == "sh -c "*" kelmora /usr/games/kelmora /usr/share/kelmora" ]] ||
  fail "Exec does not start /usr/games/kelmora with /usr/share/kelmora to fall back on: $exec_line"
[ -x "$root/usr/games/kelmora" ] || fail "the package has no /usr/games/kelmora"
for file in Bin/Image/0.jpg Bin/Image/26.jpg Bin/Melody/0.wav Bin/Melody/26.wav; do
  [ -f "$root/usr/share/kelmora/$file" ] || fail "the package has no /usr/share/kelmora/$file"
done

# What shlibdeps cannot see (SDL2, opened at the first sound) and what it can (Qt's widgets).
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libsdl2-2.0-0 libqt6widgets6 fonts-liberation2 fonts-dejavu-core; do
  [[ ", $depends," =~ ,\ $library[\ ,] ]] || fail "Depends does not name $library"
done
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the section is not games"
[ -n "$(dpkg-deb -f "$package" Maintainer)" ] || fail "no maintainer"

exit $((failures > 0))
