#!/usr/bin/env bash
# Kills the real program at random moments while it starts, is clicked and saves, and checks
# that each start finds the save whole, with every key that earlier runs had committed:
#   xvfb-run --auto-servernum kill.sh ROTFALL [ROUNDS]
set -u
rotfall=$(realpath "$1")
rounds=${2:-200}
data=$(mktemp -d)
copy=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; rm -rf "$data" "$copy"' EXIT
export SDL_AUDIODRIVER=dummy

# Keeps the save that failed, for a look.
fail() {
  echo "FAILED in round $round: $*; the save is kept in $data"
  data=/nonexistent
  exit 1
}

# The committed keys, read from a copy so that the reader leaves the files as the kill left them.
keys() {
  rm -f "$copy"/save.db*
  cp "$data"/save.db* "$copy"/ 2>/dev/null || return 0
  local check
  check=$(sqlite3 "$copy/save.db" "PRAGMA integrity_check") || fail "the save cannot be read"
  [[ $check == ok ]] || fail "the save is damaged: $check"
  sqlite3 "$copy/save.db" "SELECT key FROM settings ORDER BY key"
}

# A number of hundredths of a second below the bound.
hundredths() { printf '0.%02d' $((RANDOM % $1)); }

kept=""
name=""
for round in $(seq "$rounds"); do
  game=()
  ((round % 2)) && game=(--tank)
  "$rotfall" "${game[@]}" --data-dir "$data" --frame 640x384 2>/dev/null &
  pid=$!
  # A fifth of the kills come while it starts; the others after clicks at random, for up to a few
  # seconds, or long enough for the shooter's first start to end in its first save.
  if ((RANDOM % 5)); then
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name Rotfall) ||
      fail "no window"
    deadline=$((SECONDS + RANDOM % (${#game[@]} || ${#name} ? 5 : 20)))
    while ((SECONDS < deadline)); do
      xdotool mousemove --window "$window" $((RANDOM % 640)) $((RANDOM % 384)) click 1 2>/dev/null
      sleep "$(hundredths 20)"
    done
  fi
  sleep "$(hundredths 100)"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null

  compgen -G "$data/*damaged*" >/dev/null && fail "a start moved the save aside"
  now=$(keys)
  lost=$(comm -23 <(echo "$kept") <(echo "$now"))
  [[ -z $lost ]] || fail "keys committed earlier are gone: $lost"
  kept=$now
  if [[ -z $name ]] && grep -qx name <<<"$now"; then
    name=$(sqlite3 "$copy/save.db" "SELECT value FROM settings WHERE key = 'name'")
  elif [[ -n $name ]]; then
    [[ $(sqlite3 "$copy/save.db" "SELECT value FROM settings WHERE key = 'name'") == "$name" ]] ||
      fail "the player's name changed from $name"
  fi
done

# At last it must still start, and end cleanly when asked.
"$rotfall" --data-dir "$data" --frame 640x384 2>"$copy/said" &
timeout 30 xdotool search --sync --onlyvisible --pid $! --name Rotfall >/dev/null || fail "no window"
kill -TERM $!
wait $! || fail "SIGTERM gave status $?, after it said: $(cat "$copy/said")"
echo "$rounds kills; the save kept $(wc -l <<<"$kept") keys, and the player $name"
