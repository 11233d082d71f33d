#!/usr/bin/env bash
# Runs bench-run-return in a private X server with a window manager, as a user's session has.
# Usage: run-bench-return.sh BUILD_DIR [presses]
set -euo pipefail
build=$1
shift
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
exec 5> >(read -r n; echo "$n" > "$work/display")
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for ((t = 0; t < 100; t++)); do [[ -s "$work/display" ]] && break; sleep 0.1; done
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 0.5
"$build/bench/run/bench-run-return" "$@"
