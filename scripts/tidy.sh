#!/usr/bin/env bash
# tidy.sh [FILE...]: runs clang-tidy over these sources, or over all of src/ and tools/.
set -euo pipefail
files=()
for file in "$@"; do files+=("$(realpath "$file")"); done
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/common.sh

install_missing_packages --optional
# Nothing is built here: clang-tidy only needs the commands, without the precompiled headers of g++.
cmake -B build/tidy -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
((${#files[@]})) || mapfile -t files < <(find src tools -name '*.cpp')
printf '%s\0' "${files[@]}" | xargs -0 -P "${JOBS:-$(nproc)}" -n 1 clang-tidy-19 -p build/tidy --quiet 2>&1 |
  sed '/ warnings\? generated\.$/d'
