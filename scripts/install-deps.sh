#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
# As root (or through sudo) it installs them; otherwise it prints the command to run.
# With --fuzz it adds clang and its libFuzzer run-time, which fuzz/run.sh needs.
set -euo pipefail

packages=(g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev)
# Mervan: Qt 6 widgets and OpenGL, GL and GLU, and the faces its windows are drawn with.
packages+=(qt6-base-dev libqt6opengl6-dev libgl-dev libglu1-mesa-dev fonts-dejavu-core)
# The 3D viewer's picking test: freeglut's cube, torus and teapot.
packages+=(libglut-dev)
# GUI tests: an X server without a screen, its authority tool, and a way to close a window.
packages+=(xvfb xauth xdotool)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
