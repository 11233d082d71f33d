#!/usr/bin/env bash
# The real program with a user's settings file: with an acceptance time of 500 ms, a 0.2 s press of the scan
# key does nothing and a 0.7 s hold moves the highlight; the Settings menu opens its window in a live run.
# Usage: user-settings.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" ''

cp -r "$program" "$work/prog"
mkdir -p "$work/config/tilemate"
printf '[input]\nacceptanceMs=500\n' > "$work/config/tilemate/tilemate.conf"
write_three_entries "$work/prog/desk.swd"

start_session
start_tilemate

# File -> "Run a Desktop File", then "Open" on the only file.
open_run_chooser 1
click_open

highlighted() { pixel_is "$(tile_x "$1")" "$(tile_y)" 5959AB; }
wait_for 15 highlighted 0 || fail "the first tile was not highlighted"
sleep 0.5

# Through the X server's own input path (XTest), as a switch interface sends them, with the server's key
# repeat: the window must have the focus.
xdotool windowfocus --sync "$win"
xdotool keydown space
sleep 0.2
xdotool keyup space
sleep 1
highlighted 0 || fail "a 0.2 s press moved the highlight"
highlighted 1 && fail "a 0.2 s press moved the highlight to the second tile"
echo "ok: a 0.2 s press does nothing"

xdotool keydown space
sleep 0.7
highlighted 1 || { xdotool keyup space; fail "a 0.7 s hold did not move the highlight while held"; }
xdotool keyup space
sleep 0.5
highlighted 1 || fail "the highlight did not stay on the second tile"
echo "ok: a 0.7 s hold moves the highlight once"

# The Settings menu stands after Speech, in a live run.
open_settings
echo "ok: Settings -> Switch and Display Settings opens its window during a run"
