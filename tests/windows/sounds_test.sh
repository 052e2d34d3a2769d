#!/usr/bin/env bash
# Every WAVE encoding people make, played by the .exe under Wine as the wrong answer's sound, one
# after another in one game: each is decoded without a message box, the answer is counted, and the
# game goes on; GSM, which no view plays, brings its box naming it.
# Usage: sounds_test.sh SOUND-FOLDER (written by tests/support/make_sounds.sh, in the environment
# tests/windows/run makes)
set -uo pipefail
source "$(dirname "$0")/game_window.sh"
sounds=$1
begin_test
mkdir -p "$work/run/Bin/Melody"

box_up() { [[ -n $(message_box) ]]; }
box_gone() { [[ -z $(message_box) ]]; }
counted() { [[ $(text_at 11 220) == "$1" ]]; }

start_game "$work/run"
await_window
read -r a _ b _ <<<"$(text_at 49 25)"
wrong=$((a / b == 1 ? 2 : 1))
read -r -a tile <<<"$(tile_of "$wrong")"

count=0
for sound in "$sounds"/*.wav; do
  cp "$sound" "$work/run/Bin/Melody/02.wav"
  click_at $((tile[0] + 36)) $((tile[1] + 36))
  count=$((count + 1))
  # The sound is opened before the answer is counted: a refused one stops the handler there.
  await 10 counted "$count" || fail "$(basename "$sound"): the answer was not counted: $(message_box)"
  box_gone || fail "$(basename "$sound"): $(message_box)"
  await_blink_over "${tile[@]}" || fail "$(basename "$sound"): the blink never ended"
  echo "ok: $(basename "$sound")"
done
((count >= 18)) || fail "only $count sounds in $sounds"

cp "$sounds/unplayable/gsm.wav" "$work/run/Bin/Melody/02.wav"
click_at $((tile[0] + 36)) $((tile[1] + 36))
await 10 box_up || fail "GSM brought no message box"
IFS=$'\t' read -r title text <<<"$(message_box)"
message='Cannot play file "Bin/Melody/02.wav". Its sound encoding (GSM 6.10) is not one this game plays.'
[[ $text == "$message" ]] || fail "GSM: the message box says '$text', not '$message'"
xdotool key Return
await 10 box_gone || fail "Return did not close the message box"

close_game
[[ $game_status == 0 ]] || fail "the game ended with status $game_status"
echo "PASS: every encoding of the sound set played with no message box; GSM named"
