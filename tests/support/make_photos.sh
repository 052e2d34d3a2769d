#!/usr/bin/env bash
# Makes photos as phones and cameras store them: one JPEG for each EXIF orientation 1 to 8, stored
# as the sensor saw it, with the orientation tag in the camera's EXIF block (both byte orders, some
# with a thumbnail). Turned as its tag says, each shows the same upright scene, a portrait
# 480 x 640 in four quadrants: red top left, green top right, blue bottom left, yellow bottom right.
# Usage: make_photos.sh OUTDIR, which gets orientation-1.jpg ... orientation-8.jpg.
set -euo pipefail
out=$1
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

convert -size 240x320 xc:'#ff0000' xc:'#00ff00' +append \
  \( -size 240x320 xc:'#0000ff' xc:'#ffff00' +append \) -append "$tmp/upright.png"

# What the sensor stored, for each orientation: the scene turned back the other way. The tags of
# all the photos are written by one exiftool, one -execute each.
stored=("" "" -flop "-rotate 180" -flip -transpose "-rotate -90" -transverse "-rotate 90")
convert "$tmp/upright.png" -rotate -90 -thumbnail 120x120 "$tmp/thumbnail.jpg"
: >"$tmp/tags"
for orientation in 1 2 3 4 5 6 7 8; do
  photo=$out/orientation-$orientation.jpg
  # shellcheck disable=SC2086  # the turn is one or two words
  convert "$tmp/upright.png" ${stored[$orientation]} -strip -sampling-factor 2x2 -quality 92 "$photo"
  order=II
  ((orientation % 2 == 0)) && order=MM
  printf '%s\n' -q -overwrite_original -n "-Orientation=$orientation" "-ExifByteOrder=$order" -Make=Kelmora \
    "-Model=Test Phone" "-DateTimeOriginal=2026:03:14 09:26:53" >>"$tmp/tags"
  ((orientation >= 5)) && echo "-ThumbnailImage<=$tmp/thumbnail.jpg" >>"$tmp/tags"
  printf '%s\n' "$photo" -execute >>"$tmp/tags"
done
exiftool -q -@ "$tmp/tags"
