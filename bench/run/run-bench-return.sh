#!/usr/bin/env bash
# Runs bench-run-return in a private X server with a window manager, as a user's session has.
# Usage: run-bench-return.sh BUILD_DIR [presses]
set -euo pipefail
build=$1
shift
source "$(dirname "$0")/../../tests/e2e/common.sh" bench-return
start_session
"$build/bench/run/bench-run-return" "$@"
