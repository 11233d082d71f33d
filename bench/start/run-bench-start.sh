#!/bin/bash
# Runs bench-start in an X server of its own (1024 x 768, with a window manager, as a user's session has) and
# under one session bus for every program it starts, so the banner and the bare window meet the same desktop.
# Usage: (from the build folder) ../bench/start/run-bench-start.sh [runs [EARLIER_TILEMATE]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(pwd)
source "$here/../../tests/e2e/common.sh" bench-start
start_display
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- "$build/bench/start/bench-start" "$build/tilemate/tilemate" "$build/bench/start/bench-bare-window" \
  "$build/tilemate/logo.png" "${1:-12}" ${2:+"$2"}
