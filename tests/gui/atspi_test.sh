#!/usr/bin/env bash
# Reads the main window as a screen reader does, through AT-SPI: a D-Bus session and an X
# server of its own, the program on the example season, then atspi_check.py.
# Usage: atspi_test.sh PROGRAM SEASON.vrp. Exit 77 (skipped) only when a tool is missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" != "--inside" ]; then
  for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
  exec dbus-run-session -- "$0" --inside "$@"
fi
program=$2
season=$3
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# A free display, which the server chooses and writes to us.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
# The accessibility bus starts on demand; it synthesizes the checker's keys on this server.
dbus-update-activation-environment DISPLAY >/dev/null 2>&1 || true

export HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_ACCESSIBILITY_DISABLED
"$program" "$season" >"$work/program.log" 2>&1 &
pids+=($!)
if ! timeout 60 /usr/bin/python3 "$here/atspi_check.py"; then
  echo "--- program output"; cat "$work/program.log"
  exit 1
fi
