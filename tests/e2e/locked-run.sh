#!/usr/bin/env bash
# A locked run under a window manager: full screen without a menu bar, Alt+F4 (the window manager's close) and
# a quick Esc leave it up, the switch still scans, and Esc held for three seconds (auto-repeating, as a held key
# does) returns to the banner screen.
# Usage: locked-run.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" locked

cp -r "$program" "$work/prog"
mkdir -p "$work/config/tilemate"
write_three_entries "$work/prog/three.swd"
printf '[run]\nlocked=true\n' > "$work/config/tilemate/tilemate.conf"

start_session
start_tilemate --run three.swd
wait_first_tile_without_chooser "locked run"
xdotool windowfocus --sync "$win"
full_screen() { xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
wait_for 10 full_screen || fail "the locked run is not full screen"
# No menu bar: the run panel's black reaches the top of the window.
[[ "$(pixel 300 2)" == 000000 ]] || fail "something (a menu bar?) stands above the run: $(pixel 300 2)"
echo "ok: full screen with no menu bar"

# Real key presses (XTest), so the window manager sees Alt+F4 and sends the window its close request.
sleep 0.5
xdotool key alt+F4
sleep 1.5
kill -0 "$tilemate" 2>/dev/null || fail "Alt+F4 ended Tilemate"
full_screen || fail "Alt+F4 took the run out of full screen"
[[ "$(pixel "$(tile_x 0)" "$tile_row")" == 5959AB ]] || fail "the run is not as it was after Alt+F4"
xdotool key alt
sleep 0.5
[[ "$(pixel 300 2)" == 000000 ]] || fail "Alt brought something up: $(pixel 300 2)"
echo "ok: Alt+F4 and Alt leave the locked run as it was"

xdotool keydown Escape
sleep 1
xdotool keyup Escape
sleep 2.5
full_screen || fail "Esc held for a second left the locked run"
xdotool key space
wait_for 10 pixel_is "$(tile_x 1)" "$tile_row" 5959AB || fail "the switch did not scan"
echo "ok: a short Esc leaves the run up and the switch scans"

sleep 0.5
xdotool keydown Escape
sleep 2
full_screen || fail "the run ended before Esc was held for three seconds"
sleep 1.5
xdotool keyup Escape
wait_for 5 eval '! full_screen' || fail "Esc held for three seconds did not leave the locked run"
sleep 0.5
kill -0 "$tilemate" 2>/dev/null || fail "Tilemate ended instead of showing the banner"
read -r width height < <(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
(( width < 1024 && height < 768 )) || fail "the banner window is ${width}x${height}, not the banner's size"
echo "ok: Esc held for three seconds returns to the banner"
echo "locked run passed"
