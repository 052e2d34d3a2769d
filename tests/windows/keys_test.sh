#!/usr/bin/env bash
# The keyboard in the window: the first tile has the focus from the start, so Space answers with it
# before any click or Tab; Tab moves on to the next tile, and Enter answers with that one; a digit
# key answers with its tile wherever the focus is.
# Usage: keys_test.sh (in the environment tests/windows/run makes)
set -uo pipefail
source "$(dirname "$0")/game_window.sh"
begin_test
mkdir "$work/run"

start_game "$work/run"
await_window
xdotool windowfocus --sync "$(x_window)" 2>/dev/null
# The answers counted, right and wrong.
answered() { (($(text_at 11 220) + $(text_at 360 220) == $1)); }

xdotool key space
await 10 answered 1 || fail "Space at start answered nothing: the first tile has no focus"
xdotool key Tab Return
await 10 answered 2 || fail "Tab and Enter did not answer with the second tile"
read -r a _ b _ <<<"$(text_at 49 25)"
right=$(text_at 360 220)
xdotool key "$((a / b))"
right_again() { [[ $(text_at 360 220) == $((right + 1)) ]]; }
await 10 right_again || fail "the digit $((a / b)) did not answer $a : $b right"

close_game
[[ $game_status == 0 ]] || fail "the game ended with status $game_status"
echo "PASS: Space at start, Tab and Enter, and a digit key answer"
