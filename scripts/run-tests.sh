#!/usr/bin/env bash
# Builds the tree and runs the whole test suite.
# Usage: scripts/run-tests.sh [build-dir] [extra cmake arguments...]
# The whole run happens inside one X server of its own (Xvfb), whatever DISPLAY says, so the
# GUI tests see the same screen everywhere and never open windows on a desktop; one server
# for the whole run, because servers started side by side race on their authority file. The
# server must not reset when its last client leaves: a test connecting during the reset fails.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
shift || true

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
  ctest --test-dir "$build" --output-on-failure --timeout 900 -j"$(nproc)"
