#!/usr/bin/env bash
# The real program in a real window, under Xvfb: window.sh ROTFALL
set -u
rotfall=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $*"
  exit 1
}

# refuses TEXT COMMAND...: a non-zero status, and one line that says why.
refuses() {
  local text=$1 said
  shift
  said=$("$@" --data-dir "$data" 2>&1) && fail "accepted: $*"
  [[ $said == *"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# until_saved KEY COMMAND...: repeats the command until the save holds the key.
until_saved() {
  local key=$1
  shift
  for _ in $(seq 120); do
    grep -qsa "$key" "$data"/save.db* && return
    "$@" 2>/dev/null
    sleep 0.5
  done
  fail "$key was never saved"
}

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$rotfall"
refuses "no content pack" "$rotfall" --content "$data"

# In a letterboxed window of half the size, a click on START opens the tank game's chapter map.
"$rotfall" --tank --data-dir "$data" &
window=$(timeout 60 xdotool search --sync --onlyvisible --name Rotfall) || fail "no window"
xdotool windowsize --sync "$window" 640 600
until_saved firstgame xdotool mousemove --window "$window" 179 319 click 1
kill -TERM $!
wait $! || fail "SIGTERM gave status $?"

# Once the shooter has started for the first time, the tutorial is no longer to be had.
"$rotfall" --data-dir "$data" --frame 400x240 &
until_saved NP0000 true
kill -TERM $!
wait $! || fail "SIGTERM gave status $?"
refuses "new player" "$rotfall" --tutorial

# A returning player types a new name on the keyboard, in the settings of the home screen. The
# taps skip the comic and fall on nothing afterwards; the day's prize reel is closed first.
"$rotfall" --data-dir "$data" &
window=$(timeout 60 xdotool search --sync --onlyvisible --name Rotfall) || fail "no window"
xdotool windowsize --sync "$window" 1280 768
for _ in $(seq 5); do
  sleep 1
  xdotool mousemove --window "$window" 640 288 click 1
done
sleep 6
for place in "150 602" "1171 682" "725 667" "720 278"; do
  xdotool mousemove --window "$window" $place click 1
  sleep 2
done
xdotool type --delay 100 "Zed"
xdotool key Return
until_saved Zed true
kill -TERM $!
wait $! || fail "SIGTERM gave status $?"

# The tank game's about box is a panel in the running game, and the loop goes on while it shows:
# the back key closes it rather than quitting from the menu, and SIGTERM ends the game at once.
"$rotfall" --tank --data-dir "$data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Rotfall) || fail "no window"
xdotool windowsize --sync "$window" 640 384
sleep 5
about() {
  xdotool mousemove --window "$window" 576 38 mousedown 1 sleep 0.2 mouseup 1
  sleep 1
}
about
xdotool key Escape
sleep 1
kill -0 $game 2>/dev/null || fail "the back key quit the game from under its about box"
about
kill -TERM $game
for _ in $(seq 20); do
  kill -0 $game 2>/dev/null || break
  sleep 0.5
done
kill -0 $game 2>/dev/null && fail "SIGTERM did not end the game while its about box showed"
wait $game || fail "SIGTERM gave status $?"
