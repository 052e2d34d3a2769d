#!/usr/bin/env bash
# A wrong answer makes its tile blink red; when the blink is over, the tile under the pointer that
# clicked it wears the hover frame again, as on the desktop, although the pointer has not moved.
# Usage: hover_test.sh (in the environment tests/windows/run makes)
set -uo pipefail
source "$(dirname "$0")/game_window.sh"
begin_test
mkdir "$work/run"

start_game "$work/run"
await_window
read -r a _ b _ <<<"$(text_at 49 25)"
wrong=$((a / b == 1 ? 2 : 1))
read -r -a tile <<<"$(tile_of "$wrong")"
click_at $((tile[0] + 36)) $((tile[1] + 36))
counted_wrong() { [[ $(text_at 11 220) == 1 ]]; }
await 10 counted_wrong || fail "the answer $wrong to $a : $b was not counted as wrong"

# From the click on, the digit is red or the tile hidden until the blink is over.
red_in_digit() {
  local origin
  read -r -a origin <<<"$(client_origin)"
  import -window root -crop "30x40+$((origin[0] + tile[0] + 21))+$((origin[1] + tile[1] + 16))" -depth 8 rgb:- |
    od -An -v -tu1 -w3 | awk '$1 > 200 && $2 < 100 && $3 < 100 { red = 1 } END { exit !red }'
}
framed_after_blink() {
  shown_at "${tile[0]}" "${tile[1]}" && ! red_in_digit && [[ $(pixel_at $((tile[0] + 36)) $((tile[1] + 2))) == f8b330 ]]
}
await 10 framed_after_blink ||
  fail "after its blink the tile of $wrong under the pointer has no hover frame ($(pixel_at $((tile[0] + 36)) $((tile[1] + 2))))"

close_game
[[ $game_status == 0 ]] || fail "the game ended with status $game_status"
echo "PASS: the wrong answer's tile wears the hover frame again after its blink"
