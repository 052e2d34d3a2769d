# The game's window under Wine, for the Windows tests: started in a folder, read through
# kelmora-probe as Windows itself sees it, clicked with xdotool where a child would click, closed
# as a window manager closes it. Sourced by the tests; tests/windows/run sets KELMORA_EXE,
# KELMORA_PROBE, KELMORA_SEND_CLOSE, the display and the Wine prefix.

game_pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
await() {
  local until=$((SECONDS + $1))
  shift
  while ((SECONDS < until)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# kelmora-probe stays for the whole test and reads the windows whenever asked: a Wine process
# takes a good part of a second to start, and the tests look at the window hundreds of times.
probe_pid=
start_probe() {
  local fifos
  fifos=$(mktemp -d)
  mkfifo "$fifos/ask" "$fifos/say"
  "$KELMORA_WINE" "$KELMORA_PROBE" --serve <"$fifos/ask" >"$fifos/say" 2>/dev/null &
  probe_pid=$!
  exec {probe_ask}>"$fifos/ask" {probe_say}<"$fifos/say"
  rm -rf "$fifos"
}
end_probe() {
  [[ -n $probe_pid ]] || return 0
  exec {probe_ask}>&- {probe_say}<&-
  kill "$probe_pid" 2>/dev/null
  wait "$probe_pid" 2>/dev/null || true  # ended by the kill above
  probe_pid=
}

# A test's start: a work folder in $work, removed at the end with the game and the probe ended.
begin_test() {
  work=$(mktemp -d)
  trap '[[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null; end_probe; rm -rf "$work"' EXIT
  start_probe
}

# One reading of the windows, read whole before it is printed: a reader that stops early must not
# leave the rest of it for the next look.
probe() {
  local line reading=
  echo >&"$probe_ask"
  while IFS= read -r line <&"$probe_say"; do
    line=${line%$'\r'}
    [[ $line == end ]] && break
    reading+=$line$'\n'
  done
  printf '%s' "$reading"
}

# Starts the game in folder $1, its output in $2 (by default $1/../game.log).
start_game() {
  (cd "$1" && exec "$KELMORA_WINE" "$KELMORA_EXE" {probe_ask}>&- {probe_say}<&-) >"${2:-$1/../game.log}" 2>&1 &
  game_pid=$!
}

# The game's window on show, with its problem on the panel.
window_up() { probe | awk -F'\t' '$1 == "child" && $4 == 49 && $5 == 25 && $8 ~ /=/ { found = 1 } END { exit !found }'; }

await_window() { await 30 window_up || fail "the game's window never showed a problem; it said: $(cat "$work/game.log" 2>/dev/null)"; }

# The text of the child window at the place $1 $2 of the client area (a tile, a text, a panel).
text_at() { probe | awk -F'\t' -v x="$1" -v y="$2" '$1 == "child" && $4 == x && $5 == y { print $8; exit }'; }

# True if the child window at that place is on show.
shown_at() { probe | awk -F'\t' -v x="$1" -v y="$2" '$1 == "child" && $4 == x && $5 == y && $3 == 1 { f = 1 } END { exit !f }'; }

# The client area's top left on the screen.
client_origin() { probe | awk -F'\t' '$1 == "window" && $2 == "KelmoraWindow" { print $4, $5; exit }'; }

# The top left of the answer tile that carries the digit $1 in the regular rounds, as "left top".
tile_of() { awk -v n="xpButton$1" '$1 == n { print $2, $3 }' "$(dirname "${BASH_SOURCE[0]}")/../support/tile_places.txt"; }

# Clicks the point x y of the client area.
click_at() {
  local origin
  read -r -a origin <<<"$(client_origin)"
  xdotool mousemove $((origin[0] + $1)) $((origin[1] + $2)) click 1
}

# The message box on show: its title and its text, tab-separated, or nothing.
message_box() {
  probe | awk -F'\t' '$1 == "window" { box = ($2 == "#32770"); if (box) title = $3 }
                      box && $1 == "child" && $2 == "Static" && $8 != "" { print title "\t" $8; exit }'
}

# The X window of the game's main window (the tallest of those Wine made for it).
x_window() {
  local id best= height tallest=0
  for id in $(xdotool search --name '^Kelmora'); do
    height=$(xwininfo -id "$id" | awk '/^ *Height:/ { print $2 }')
    ((height > tallest)) && tallest=$height best=$id
  done
  echo "$best"
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# Asks the window to close as a window manager's close button does; the game's exit status is
# left in game_status.
close_game() {
  "$KELMORA_SEND_CLOSE" "$(x_window)" || fail "could not ask the window to close"
  await 15 game_ended || fail "the game did not end after its window was closed"
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=
}

# The colour of one pixel of the client area, as rrggbb.
pixel_at() {
  local origin
  read -r -a origin <<<"$(client_origin)"
  import -window root -crop "1x1+$((origin[0] + $1))+$((origin[1] + $2))" -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'
}

# True when the digit of the tile whose corner is at ($1, $2) is drawn red, as a wrong answer's is
# until its blink is over.
red_digit_at() {
  local origin
  read -r -a origin <<<"$(client_origin)"
  import -window root -crop "30x40+$((origin[0] + $1 + 21))+$((origin[1] + $2 + 16))" -depth 8 rgb:- |
    od -An -v -tu1 -w3 | awk '$1 > 200 && $2 < 100 && $3 < 100 { red = 1 } END { exit !red }'
}

# Waits until the blink of the wrong answer just counted on the tile whose corner is at ($1, $2) is
# over: the tile on show with its digit no longer red. The blink takes 7 ticks of 120 ms from the
# click, and its first red may reach the screen after the count does, so the look starts once the
# blink's time has passed; a click made while the tile is hidden would fall on the picture.
await_blink_over() {
  sleep 1
  blink_over() { shown_at "$1" "$2" && ! red_digit_at "$1" "$2"; }
  await 10 blink_over "$1" "$2"
}
