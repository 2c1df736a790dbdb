#!/usr/bin/env bash
# Long monkey runs of both games from every kind of save, a few at a time:
#   soak.sh PLAYTEST LOGS [SEEDS [FRAMES [AT_ONCE]]]
# Each run's output goes to LOGS/GAME-SAVE-SEED.log; a failed run's name is printed and
# the status is non-zero. A run fails when playtest says so, or on a sanitizer's report.
set -u
playtest=$(realpath "$1")
logs=$2
seeds=${3:-24}
frames=${4:-84000}
at_once=${5:-4}
mkdir -p "$logs"

run() {
  local playtest=$1 logs=$2 frames=$3 game=$4 save=$5 seed=$6
  local log="$logs/$game-$save-$seed.log"
  if ! nice "$playtest" --seed "$seed" monkey "$game" --save "$save" --frames "$frames" \
    >"$log" 2>&1 || grep -qE 'Sanitizer|runtime error' "$log"; then
    echo "FAILED: $game $save seed $seed (see $log)"
    return 1
  fi
  echo "$game $save seed $seed: $(grep -h 'frames in battle' "$log")"
}
export -f run

for seed in $(seq "$seeds"); do
  for save in new mid finished garbage; do
    for game in shooter tank; do echo "$game $save $seed"; done
  done
done | xargs -P "$at_once" -L 1 bash -c 'run "$0" "$1" "$2" $3 $4 $5' "$playtest" "$logs" "$frames"
