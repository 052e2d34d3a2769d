#!/usr/bin/env bash
# A child's record on Windows, under Wine: a course that keeps progress has the game ask who is
# playing in its dialog box; a new name is typed, answers are clicked, the game is closed; started
# again it offers the name kept, and the record in %APPDATA%\Kelmora holds both sessions' answers.
# Then the teacher's commands: the report's page and its CSV (byte-order mark, the Cyrillic name
# intact), a child's record erased, and every record.
# Usage: progress_test.sh DEMO-BIN-FOLDER (in the environment tests/windows/run makes)
set -uo pipefail
source "$(dirname "$0")/game_window.sh"
begin_test
mkdir "$work/run"
cp -r "$1" "$work/run/Bin"
printf 'progress=keep' >"$work/run/Bin/course.txt"
name='Маша'
records=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -path '*/AppData/Roaming' | head -n1)/Kelmora
[[ $records == */AppData/Roaming/Kelmora ]] || fail "the prefix has no AppData\\Roaming folder"
rm -rf "$records"

# The dialog box that asks who is playing, on show: its title.
asking() { probe | awk -F'\t' '$1 == "window" && $2 == "#32770" && $3 != "" { found = 1 } END { exit !found }'; }
# The dialog gone and the game's problem on show.
playing() { ! asking && window_up; }
counted_right() { [[ $(text_at 360 220) == "$1" ]]; }

# Answers the next $1 problems right by clicking their tiles; the right-answer count starts at $2.
answer() {
  local problem a colon b equals tile
  for ((problem = $2 + 1; problem <= $2 + $1; ++problem)); do
    read -r a colon b equals <<<"$(text_at 49 25)"
    read -r -a tile <<<"$(tile_of $((a / b)))"
    click_at $((tile[0] + 36)) $((tile[1] + 36))
    await 10 counted_right "$problem" || fail "the answer to $a : $b was not counted"
  done
}

answer_lines() { grep -c "^answer	" "$records"/player-*.txt; }

start_game "$work/run"
await 30 asking || fail "the game did not ask who is playing; it said: $(cat "$work/game.log")"
# xdotool lends a key to each letter the keyboard lacks, and the first key lent may reach Wine before
# Wine has heard of the loan: the name is typed, wiped and typed again, with every key known by then.
xdotool type --delay 50 "$name"
xdotool key End shift+Home BackSpace
xdotool type --delay 50 "$name"
xdotool key Return
await 15 playing || fail "the dialog did not close on Enter"
answer 3 0
close_game
[[ $(ls "$records") == player-1.txt ]] || fail "the records folder holds '$(ls "$records")', not player-1.txt"
grep -qx "name	$name" "$records/player-1.txt" || fail "the record does not name $name: $(head -n3 "$records/player-1.txt")"
[[ $(answer_lines) == 3 ]] || fail "the record holds $(answer_lines) answers, not 3"

# Started again: the name kept is chosen already, and Enter plays on under it.
start_game "$work/run"
await 30 asking || fail "the game did not ask who is playing the second time"
xdotool key Return
await 15 playing || fail "the dialog did not close on Enter the second time"
answer 1 0
close_game
[[ $(ls "$records") == player-1.txt ]] || fail "a second record was begun: $(ls "$records")"
[[ $(grep -c "^session	" "$records/player-1.txt") == 2 && $(answer_lines) == 4 ]] ||
  fail "after a restart the record holds $(grep -c "^session	" "$records/player-1.txt") sessions and $(answer_lines) answers"

# The report, with the shell's browser kept from opening it.
(cd "$work/run" && WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winebrowser.exe=d" "$KELMORA_WINE" "$KELMORA_EXE" --report) ||
  fail "kelmora.exe --report failed"
grep -q "$name" "$records/report.html" || fail "the report's page does not name $name"
[[ $(head -c3 "$records/report.csv" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "the CSV has no byte-order mark"
[[ $(grep -c "^$name," "$records/report.csv") == 4 ]] || fail "the CSV does not have 4 rows of $name"

(cd "$work/run" && "$KELMORA_WINE" "$KELMORA_EXE" --erase "$name") || fail "kelmora.exe --erase failed"
[[ ! -e $records/player-1.txt ]] || fail "the child's record is still there after --erase"
start_game "$work/run"
await 30 asking || fail "the game did not ask who is playing after the erase"
xdotool key Escape
await 15 playing || fail "Escape did not close the dialog"
answer 1 0
close_game
[[ $(ls "$records" | grep -c '^player-') == 1 ]] || fail "play with no name kept no record of its own"
(cd "$work/run" && "$KELMORA_WINE" "$KELMORA_EXE" --erase-all) || fail "kelmora.exe --erase-all failed"
[[ -z $(ls "$records" | grep '^player-') ]] || fail "records are left after --erase-all: $(ls "$records")"
echo "PASS: asked who is playing, kept $name's answers across a restart, reported them, erased them"
