#!/usr/bin/env bash
# time_start.sh [GAME] [RUNS]: how long the game itself takes from its process's start to a home panel that takes
# input, measured from outside as a player would find it. Each run starts on a new save, and all of them in the one
# display, which is a virtual one when there is none; the mouse taps the settings button every 20 ms until the
# game's services journal shows that tap. Prints the time of the tap that was answered and of the one before it,
# which bound the moment.
set -euo pipefail
game=$(realpath "${1:-build/shelvora}")
runs=${2:-5}
# The settings button, in the window's pixels, for the window of 540 x 960 that the game opens.
tap_x=502
tap_y=39

now_ms() { echo $(($(date +%s%N) / 1000000)); }

measure_once() {
  local data started journal missed=0 answered=""
  data=$(mktemp -d)
  journal="$data/shelvora/services.jsonl"
  started=$(now_ms)
  XDG_DATA_HOME="$data" "$game" >/dev/null 2>&1 &
  local pid=$!
  local previous=$started window=""
  while [[ -z "$window" ]] && ((missed++ < 2000)); do
    window=$(xdotool search --name '^Shelvora$' 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] || sleep 0.005
  done
  while [[ -n "$window" ]] && ((missed++ < 2000)); do
    local tapped
    tapped=$(now_ms)
    xdotool mousemove --window "$window" "$tap_x" "$tap_y" click 1 2>/dev/null || true
    sleep 0.01
    if grep -q '"Home_Button_Click"' "$journal" 2>/dev/null; then
      answered=$tapped
      break
    fi
    previous=$tapped
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$data"
  [[ -n "$answered" ]] || { echo "the home panel never answered" >&2; return 1; }
  awk -v answered=$((answered - started)) -v before=$((previous - started)) 'BEGIN {
    printf "home panel takes input after %.2f s (the tap before, at %.2f s, was not taken)\n", answered / 1000, before / 1000
  }'
}

if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run -a -s '-screen 0 1280x1280x24' "$0" "$game" "$runs"; fi
for ((run = 0; run < runs; ++run)); do measure_once; done
