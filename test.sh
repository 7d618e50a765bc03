#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test.
# With --sanitize it then runs the tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/common.sh

# The tests that open a window get a display of their own, so that none appears on the desktop.
run_tests() {
  build "$1" "$2"
  env -u WAYLAND_DISPLAY xvfb-run --auto-servernum --server-args='-screen 0 1280x1280x24 -noreset' \
    ctest --test-dir "$2" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

install_missing_packages
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror
run_tests release build
if [[ ${1:-} == --sanitize ]]; then run_tests sanitize build/sanitize; fi
