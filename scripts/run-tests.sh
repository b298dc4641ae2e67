#!/usr/bin/env bash
# Builds the tree and runs the whole test suite.
# Usage: scripts/run-tests.sh [build-dir] [extra cmake arguments...]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
shift || true

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
