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

await_blink_over "${tile[@]}" || fail "the blink of $wrong never ended"
hover_frame() { [[ $(pixel_at $((tile[0] + 36)) $((tile[1] + 2))) == f8b330 ]]; }
await 10 hover_frame ||
  fail "after its blink the tile of $wrong under the pointer has no hover frame ($(pixel_at $((tile[0] + 36)) $((tile[1] + 2))))"

close_game
[[ $game_status == 0 ]] || fail "the game ended with status $game_status"
echo "PASS: the wrong answer's tile wears the hover frame again after its blink"
