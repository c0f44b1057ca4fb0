#!/usr/bin/env bash
# Starts the program on a copy of the sole-proprietor sample under Xvfb with a session bus and
# the accessibility bus, then reads the focused book cell from outside the process (AT-SPI).
# Usage: scripts/atspi-check.sh [PROGRAM]   (default: build/release/src/app/ledgora)
# Needs the Debian packages xvfb, openbox, xdotool, dbus, at-spi2-core and python3-pyatspi.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/src/app/ledgora}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$here/samples/sole-proprietor.ldg" "$work/book.ldg"
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The session bus, the accessibility bus and the program, read by the checker inside them.
dbus-run-session -- bash -c '
  set -euo pipefail
  openbox >/dev/null 2>&1 &
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" --month 2026-03 "$1" >/dev/null 2>&1 &
  sleep 3
  xdotool search --sync --class ledgora windowactivate --sync >/dev/null 2>&1 || true
  /usr/bin/python3 "$2"
' "$program" "$work/book.ldg" "$here/scripts/atspi_check.py"
