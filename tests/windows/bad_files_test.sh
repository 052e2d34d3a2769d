#!/usr/bin/env bash
# Broken and huge files in Bin, one row each: the message box the .exe shows under Wine (titled
# "Kelmora 1.0", the message as the desktop's decoder numbers it), closed by Return, the game going
# on beneath it and ending with 0 when its window is closed; or no box where the file is shown.
# Usage: bad_files_test.sh DEMO-BIN-FOLDER (in the environment tests/windows/run makes)
set -uo pipefail
here=$(dirname "$0")
source "$here/game_window.sh"
demo=$1
begin_test

# Every regular picture the same file: the start picture is one of them, whichever is drawn.
pictures() {
  mkdir -p "$1/Bin/Image"
  for n in $(seq 0 24); do cp "$2" "$1/Bin/Image/$n.jpg"; done
}

# A JPEG of the demo changed by a few lines of Python: its bytes are `data`.
changed_jpeg() {
  python3 - "$demo/Image/0.jpg" "$2" <<PY
import sys
data = bytearray(open(sys.argv[1], "rb").read())
$1
open(sys.argv[2], "wb").write(data)
PY
}

lay_empty_picture() { : >"$work/file"; pictures "$1" "$work/file"; }
lay_png_named_jpg() { printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' >"$work/file"; pictures "$1" "$work/file"; }
lay_headers_without_image() { changed_jpeg 'data = data[:data.index(b"\xff\xda")]' "$work/file"; pictures "$1" "$work/file"; }
lay_truncated_jpeg() { changed_jpeg 'data = data[:len(data) // 2]' "$work/file"; pictures "$1" "$work/file"; }
# The frame header claims 65,500 x 65,500; the data is the demo picture's.
lay_claim_65500() {
  changed_jpeg 'at = next(i for i in range(len(data)) if data[i] == 0xFF and data[i + 1] in (0xC0, 0xC1, 0xC2))
data[at + 5:at + 9] = bytes([0xFF, 0xDC, 0xFF, 0xDC])' "$work/file"
  pictures "$1" "$work/file"
}
# A video renamed by mistake, a broken copy: 8 GiB that take no disk.
lay_sparse_pictures() {
  mkdir -p "$1/Bin/Image"
  for n in $(seq 0 24); do truncate -s 8G "$1/Bin/Image/$n.jpg"; done
}
lay_pictures_in_capitals() {
  mkdir -p "$1/BIN/IMAGE"
  for n in $(seq 0 24); do cp "$demo/Image/$n.jpg" "$1/BIN/IMAGE/$n.JPG"; done
}
lay_broken_wav() {
  mkdir -p "$1/Bin/Melody"
  printf 'RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\0\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\0\0\0' \
    >"$1/Bin/Melody/03.wav"
}
lay_sparse_wav() { mkdir -p "$1/Bin/Melody" && truncate -s 8G "$1/Bin/Melody/03.wav"; }
lay_empty_wav() { mkdir -p "$1/Bin/Melody" && : >"$1/Bin/Melody/03.wav"; }

box_up() { [[ -n $(message_box) ]]; }
box_gone() { [[ -z $(message_box) ]]; }

# Answers the problem on show by a click on its tile.
answer() {
  read -r a _ b _ <<<"$(text_at 49 25)"
  local tile
  read -r -a tile <<<"$(tile_of $((a / b)))"
  click_at $((tile[0] + 36)) $((tile[1] + 36))
}

# name, what lies in Bin, when the file is met (start or answer), the message or "" for none: a
# pattern, where * stands for the start picture's number.
rows=(
  "EmptyPicture|lay_empty_picture|start|JPEG error #42"
  "PngNamedJpg|lay_png_named_jpg|start|JPEG error #53"
  "HeadersWithoutImageData|lay_headers_without_image|start|JPEG error #59"
  "SparsePictureOf8GiB|lay_sparse_pictures|start|JPEG error #53"
  "JpegClaiming65500Square|lay_claim_65500|start|Cannot show file \"Bin/Image/*.jpg\". Its picture of 65500 x 65500 pixels is larger than 64 megapixels."
  "TruncatedJpeg|lay_truncated_jpeg|start|"
  "PicturesNamedInCapitals|lay_pictures_in_capitals|start|"
  "WavWithBrokenHeader|lay_broken_wav|answer|Cannot play file \"Bin/Melody/03.wav\". Its sound format describes no sound."
  "SparseSoundOf8GiB|lay_sparse_wav|answer|Cannot play file \"Bin/Melody/03.wav\". It is larger than 64 MiB."
  "EmptySound|lay_empty_wav|answer|Cannot play file \"Bin/Melody/03.wav\". It is not a wave sound."
)
for row in "${rows[@]}"; do
  IFS='|' read -r name lay when message <<<"$row"
  mkdir -p "$work/$name/run"
  "$lay" "$work/$name/run"
  start_game "$work/$name/run"
  if [[ $when == answer ]]; then
    await_window
    answer
  fi
  if [[ -n $message ]]; then
    await 30 box_up || fail "$name: no message box came; the game said: $(cat "$work/$name/game.log")"
    IFS=$'\t' read -r title text <<<"$(message_box)"
    [[ $title == "Kelmora 1.0" ]] || fail "$name: the message box is titled '$title'"
    # shellcheck disable=SC2053  # the message is a pattern
    [[ $text == $message ]] || fail "$name: the message box says '$text', not '$message'"
    # Wine gives the box the keyboard a moment after it shows: a Return typed before that reaches
    # no window, and is typed again, as a child would.
    for _ in 1 2 3; do
      xdotool key Return
      await 3 box_gone && break
    done
    box_gone || fail "$name: Return did not close the message box"
  fi
  await_window
  box_gone || fail "$name: a message box is on show: $(message_box)"
  close_game
  [[ $game_status == 0 ]] || fail "$name: the game ended with status $game_status"
  echo "ok: $name${message:+: $message}"
done
echo "PASS: every row of the bad-file table"
