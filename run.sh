#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/common.sh

install_missing_packages
build release build shelvora
exec build/shelvora
