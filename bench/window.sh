#!/usr/bin/env bash
# The real program in a window, measured: the time from its start to its first drawn frame, the
# main thread's share of a core during a battle, and the peak memory then.
#   xvfb-run --auto-servernum -s '-screen 0 1280x768x24' window.sh ROTFALL [SECONDS]
# Targets: a first frame within 0.5 s; in battle 5 % of a core or less, and at most 200 MB.
set -u
rotfall=$(realpath "$1")
seconds=${2:-20}
data=$(mktemp -d)
first=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data" "$first"' EXIT
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

# The main thread's user and system time, in clock ticks.
main_thread_ticks() { awk '{print $14 + $15}' "/proc/$1/task/$1/stat"; }

now() { date +%s.%N; }

# The shooter's first start shows a white logo over the black of a new window.
start=$(now)
"$rotfall" --data-dir "$first" &
pid=$!
until window=$(xdotool search --onlyvisible --pid "$pid" --name Rotfall 2>/dev/null); do
  sleep 0.005
done
shown=$(now)
# The bottom rows of the window, less their black.
until (($(xwd -id "$window" -silent 2>/dev/null | tail -c 65536 | tr -d '\0' | wc -c) > 10000)); do
  sleep 0.005
done
drawn=$(now)
echo "window shown after $(bc <<<"$shown - $start") s, first frame drawn by $(bc <<<"$drawn - $start") s"
kill -TERM "$pid"
wait "$pid" || echo "SIGTERM gave status $?"

"$rotfall" --tutorial --data-dir "$data" &
pid=$!
until window=$(xdotool search --onlyvisible --pid "$pid" --name Rotfall 2>/dev/null); do
  sleep 0.05
done

# The tutorial's battle: let it load and start, then watch the main thread.
sleep 8
before=$(main_thread_ticks "$pid")
all_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep "$seconds"
after=$(main_thread_ticks "$pid")
all_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
echo "in battle, main thread: $(bc <<<"scale=1; 100 * ($after - $before) / ($ticks * $seconds)") % of a core;" \
  "all threads: $(bc <<<"scale=1; 100 * ($all_after - $all_before) / ($ticks * $seconds)") %"
echo "peak memory: $(awk '/VmHWM/ {print $2 / 1024}' "/proc/$pid/status") MB"
import -window "$window" "${SHOT:-/dev/null}" 2>/dev/null
kill -TERM "$pid"
wait "$pid" || echo "SIGTERM gave status $?"
