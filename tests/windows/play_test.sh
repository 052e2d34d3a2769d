#!/usr/bin/env bash
# Plays the first round of the .exe under Wine on a copy of the demo Bin, as a child would: the
# problem read off its panel as Windows reads it out, the answer clicked on its tile; then checks
# that the tiles are gone, the right-answer bar is full, the picture from Bin shows under the board
# as the decoder and the resampler made it, and that closing the window ends the game with 0.
# Usage: play_test.sh DEMO-BIN-FOLDER (in the environment tests/windows/run makes)
set -uo pipefail
source "$(dirname "$0")/game_window.sh"
begin_test
mkdir "$work/run"
cp -r "$1" "$work/run/Bin"

start_game "$work/run"
await_window
[[ $(probe | awk -F'\t' '$1 == "window" { print $3; exit }') == Kelmora ]] || fail "the window is not titled Kelmora"
read -r -a size <<<"$(probe | awk -F'\t' '$1 == "window" && $2 == "KelmoraWindow" { print $6, $7; exit }')"
[[ ${size[0]}x${size[1]} == 379x462 ]] || fail "the client area is ${size[0]}x${size[1]}, not 379x462"

counted_right() { [[ $(text_at 360 220) == "$1" ]]; }
for problem in 1 2 3 4 5 6 7 8 9; do
  read -r a colon b equals <<<"$(text_at 49 25)"
  [[ $colon == : && $equals == = ]] || fail "problem $problem reads '$a $colon $b $equals'"
  answer=$((a / b))
  read -r -a tile <<<"$(tile_of "$answer")"
  [[ $(text_at "${tile[0]}" "${tile[1]}") == "$answer" ]] || fail "the tile of $answer does not carry it"
  click_at $((tile[0] + 36)) $((tile[1] + 36))
  await 10 counted_right "$problem" ||
    fail "the answer $answer to $a : $b was not counted as right (counter: $(text_at 360 220))"
done
[[ $(text_at 11 220) == 0 ]] || fail "a right answer was counted as wrong"

# The round was perfect: the answer tiles are gone, the border tiles shrink away, the whole picture
# shows and the message between rounds praises the child.
all_gone() {
  probe | awk -F'\t' '$1 == "child" && $2 == "Button" && $3 == 1 && $5 >= 68 && $5 <= 337 && $6 > 0 && $7 > 0 { on = 1 }
                      $1 == "child" && $4 == 64 && $5 == 29 && $3 == 1 && $8 != "" { praised = 1 }
                      END { exit on || !praised }'
}
await 15 all_gone || fail "after a perfect round the board is not cleared, or no message praises the child"
[[ $(pixel_at 365 380) == 00ff80 ]] || fail "the right answers' bar is not filled green at its foot ($(pixel_at 365 380))"

# The picture under the board is one of Bin's regular pictures, at 320 x 320.
read -r -a origin <<<"$(client_origin)"
import -window root -crop "320x320+$((origin[0] + 29))+$((origin[1] + 68))" +repage "$work/shown.png"
best= best_error=1
for n in $(seq 0 24); do
  error=$(convert "$work/run/Bin/Image/$n.jpg" -resize '320x320!' "$work/shown.png" -metric RMSE -compare \
    -format '%[distortion]' info: 2>/dev/null)
  if awk -v e="$error" -v b="$best_error" 'BEGIN { exit !(e < b) }'; then best=$n best_error=$error; fi
done
awk -v e="$best_error" 'BEGIN { exit !(e < 0.04) }' ||
  fail "the board shows no picture of Bin (the nearest, $best.jpg, differs by $best_error)"

[[ -z $(message_box) ]] || fail "a message box came up: $(message_box)"
close_game
[[ $game_status == 0 ]] || fail "the game ended with status $game_status"
echo "PASS: a round played by clicks; Bin/Image/$best.jpg shown under the board (RMSE $best_error); closed with status 0"
