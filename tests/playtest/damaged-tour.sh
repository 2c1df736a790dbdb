#!/usr/bin/env bash
# The tour on packs that lack a screen: damaged-tour.sh PLAYTEST CONTENT
# It must fail, naming what it could not reach, and go on to its other legs instead of crashing.
set -u
playtest=$1
content=$(realpath "$2")
pack=$(mktemp -d)
shots=$(mktemp -d)
trap 'rm -rf "$pack" "$shots"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# misses LAYOUT LEGS SHOT TEXT...: without the layout, the legs fail cleanly and say each TEXT, and
# a leg that does not need it still takes its screenshot SHOT ("-" for none).
misses() {
  local layout=$1 legs=$2 shot=$3 said status
  shift 3
  rm -rf "$pack" "$shots"/*
  cp -rs "$content/." "$pack" && rm "$pack/$layout" || fail "cannot copy the pack"
  said=$("$playtest" --content "$pack" --shots "$shots" tour --only "$legs" 2>&1)
  status=$?
  [[ $status == 1 ]] || fail "without $layout, the $legs legs ended with status $status: $said"
  [[ $(tail -n 1 <<<"$said") == *'"result": "failed"'* ]] || fail "no result line: $said"
  for text in "$@"; do
    [[ $said == *"tour: never got to $text"* ]] || fail "without $layout, no word of $text: $said"
  done
  [[ $shot == - || -f $shots/$shot.png ]] || fail "without $layout, no $shot.png: $said"
}

home=11.ccbi heroes=20.ccbi
misses $home chapters - "the hero choice, so the rest of this leg is skipped"
misses $home shop shop-guide-welcome "the shop, so the rest of this leg is skipped"
misses $heroes chapters - "the carousel, so the rest of this leg is skipped"
echo "ok"
