#!/usr/bin/env bash
# Starts Mervan in the current folder (its application folder), waits for its titled main
# window, closes it with Escape typed into it and expects the program to end with code 0.
set -uo pipefail

mervan=$1
"$mervan" &
pid=$!

window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Mervan$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no window titled Mervan appeared" >&2
  kill "$pid" 2>/dev/null
  exit 1
fi
xdotool windowfocus --sync "$window" key Escape

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "Mervan still runs after its main window was closed" >&2
  kill "$pid"
  exit 1
fi
wait "$pid"
status=$?
echo "Mervan ended with code $status"
exit "$status"
