#!/usr/bin/env bash
# Starts the built game on a private Xvfb in an empty folder, checks its window, the footer's links and
# a menu choice, then closes it as a window manager would and expects a clean exit.
# Usage: window_test.sh KELMORA SEND_CLOSE
set -uo pipefail

game=$1
closer=$2
work=$(mktemp -d)
xvfb_pid=
game_pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command after it to succeed.
await() {
  local tries=$1
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
await 100 grep -q . "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# The browser records the address it is given and then stays open, as a real one does.
printf '#!/bin/sh\necho "$1" >>"%s/browser.log"\nsleep 30\n' "$work" >"$work/browser"
chmod +x "$work/browser"
export BROWSER="$work/browser"
# No desktop's default web browser (a Chromium installed on this machine, say) may take the address
# before $BROWSER: the desktop's application folders are empty here.
mkdir "$work/xdg"
export XDG_DATA_HOME="$work/xdg" XDG_DATA_DIRS="$work/xdg" XDG_CONFIG_HOME="$work/xdg" XDG_CONFIG_DIRS="$work/xdg"

mkdir "$work/run"
(cd "$work/run" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kelmora$' | head -n1)
[[ -n $window ]] || fail "no window named Kelmora appeared; the game said: $(cat "$work/game.log")"

title=$(xdotool getwindowname "$window")
[[ $title == "Kelmora" ]] || fail "window title is '$title', not 'Kelmora'"

info=$(xwininfo -id "$window")
width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
[[ $width == 379 ]] || fail "window is $width pixels wide, not 379"
menu=$((height - 462))
((menu >= 18 && menu <= 40)) || fail "window is $height pixels high: no 462-pixel client area under a menu bar"

# A click on the publisher's link (the footer's first line) hands its address to the browser, and
# then one on the developer's link (the second line) hands it its own. A second start from the first
# click would come between the two, or after them, before the game has ended: the browser is given
# exactly the two addresses, each once (checked once the game has ended).
xdotool mousemove --window "$window" 280 $((menu + 428)) click 1
await 50 test -s "$work/browser.log" || fail "clicking the link started no browser; the game said: $(cat "$work/game.log")"
grep -q '^https://' "$work/browser.log" || fail "the browser got '$(cat "$work/browser.log")', not a web address"
xdotool mousemove --window "$window" 230 $((menu + 440)) click 1
await 50 bash -c "((\$(wc -l <'$work/browser.log') >= 2))" ||
  fail "clicking the developer's link started no browser; the browser got '$(cat "$work/browser.log")'"

# A real click on a language of the menu bar (English, the third) retitles the window, while the
# browser is still open: the game does not wait for it.
xdotool mousemove --window "$window" 155 $((menu / 2)) click 1
await 50 bash -c "[[ \$(xdotool getwindowname $window) == 'Kelmora 1.0' ]]" ||
  fail "choosing English left the title at '$(xdotool getwindowname "$window")'"

"$closer" "$window" || fail "could not ask the window to close"
await 100 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not exit after its window was closed"
wait "$game_pid"
status=$?
game_pid=
((status == 0)) || fail "the game exited with status $status; it said: $(cat "$work/game.log")"
mapfile -t addresses <"$work/browser.log"
[[ ${#addresses[@]} == 2 && ${addresses[0]} != "${addresses[1]}" ]] ||
  fail "the two links started the browser ${#addresses[@]} times, with: ${addresses[*]}"
echo "PASS: the window opened as 'Kelmora', ${width}x${height} with a ${menu}-pixel menu bar, opened each link once, took a menu choice, and closed with status 0"
