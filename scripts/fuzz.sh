#!/usr/bin/env bash
# fuzz.sh [SECONDS]: runs each target of tests/fuzz under libFuzzer, side by side, for so long (at first 60).
# Logs, the inputs gathered so far and any that shows a fault are kept in build/fuzz/runs.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

seconds=${1:-60}
fuzzer=build/fuzz/shelvora-fuzz
runs=build/fuzz/runs

fuzz() {
  local target=$1 log=$runs/$1.log
  mkdir -p "$runs/$target"
  if "$fuzzer" --target="$target" "$runs/$target" -max_total_time="$seconds" -max_len=4096 -timeout=30 \
    -artifact_prefix="$runs/$target-" &>"$log"; then
    echo "$target: $(grep DONE "$log")"
  else
    echo "$target: FAILED, see $log"
    return 1
  fi
}

install_missing_packages --optional
build fuzz build/fuzz shelvora-fuzz

# A fuzzer does not clear away its game's folders.
TMPDIR=$(mktemp -d)
export TMPDIR UBSAN_OPTIONS=print_stacktrace=1
trap 'rm -rf "$TMPDIR"' EXIT

running=()
for target in $("$fuzzer"); do
  fuzz "$target" &
  running+=($!)
done
status=0
for job in "${running[@]}"; do wait "$job" || status=1; done
exit $status
