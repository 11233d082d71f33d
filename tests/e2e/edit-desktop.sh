#!/usr/bin/env bash
# The real program in a real X server, worked by a carer with keys and clicks: enter the editor, open a
# two-entry desktop file, change the first entry's name, move it down, choose timed scanning and the red
# highlight, save under a new name, check the saved bytes, then run the new file and start an entry.
# Usage: edit-desktop.sh PROGRAM_FOLDER SCREENSHOT_PNG
set -euo pipefail
program=$1
screenshot=$2

FAILSHOT="${screenshot%.png}-failure.png"
source "$(dirname "$0")/common.sh" -edit

# --- the program folder, two launchers that leave markers, their pictures, and the desktop to edit ---
cp -r "$program" "$work/prog"
mkdir -p "$work/markers" "$work/launchers" "$work/pictures" "$work/runtime"
chmod 700 "$work/runtime"
names=(Paint Music)
colours=('\xd0\x40\x40' '\x40\x90\xd0')
for i in 0 1; do
  printf '#!/bin/sh\necho launched > "%s/marker-%s"\n' "$work/markers" "${names[i]}" > "$work/launchers/${names[i]}.sh"
  chmod +x "$work/launchers/${names[i]}.sh"
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\n' "${names[i]}" "$work/launchers/${names[i]}.sh" \
    > "$work/launchers/${names[i]}.desktop"
  {
    printf 'P6\n80 60\n255\n'
    for ((p = 0; p < 80 * 60; p++)); do printf '%b' "${colours[i]}"; done
  } > "$work/pictures/${names[i]}.ppm"
done
entry() { # name, shortcut name, picture name
  printf '%s\r\n\r\n%s\r\n%s\r\n\r\n' "$1" "$work/launchers/$2.desktop" "$work/pictures/$3.ppm"
}
# Direct selection, Enter, 2 s, 2 s, caption 14, blue, no speech.
{ printf ' 4 \r\n 37 \r\n 2 \r\n 2 \r\n 14 \r\n 0 \r\n 2 \r\n'; entry Paint Paint Paint; entry Music Music Music; } \
  > "$work/prog/start.swd"
# What the editor must write: timed scanning, red, the renamed entry moved below the other.
{ printf ' 2 \r\n 37 \r\n 2 \r\n 2 \r\n 14 \r\n 1 \r\n 2 \r\n'; entry Music Music Music; entry Painting Paint Paint; } \
  > "$work/expected.swd"

# --- X server, window manager, program ---
start_display
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export DBUS_SESSION_BUS_ADDRESS=disabled:
start_tilemate

# A click at ($1, $2) of the editor panel, which starts 105 twips right of the client area's left edge.
admin_click() {
  xdotool mousemove --window "$win" $(( $(px 105) + $1 )) $(( client_top + $2 )) click 1
  sleep 0.3
}

# --- the editor: banner -> "Create / Delete / Modify a Desktop File" (second item in the banner's menu) ---
menu_file 2
# The drop target's cyan box stands 945 + 270 twips below the client area's top: find the menu bar's height.
client_top=""
for ((t = 0; t < 50; t++)); do
  found=$(import -window "$win" -crop 1x160+$(( $(px 105) + $(px 60) + $(px 4185) + 6 ))+0 -depth 8 txt:- \
    2>/dev/null | grep -m1 '#00FFFF' | cut -d, -f2 | cut -d: -f1) || true
  [[ -n "$found" ]] && { client_top=$(( found - $(px 945) - $(px 270) )); break; }
  sleep 0.1
done
[[ -n "$client_top" ]] || fail "the editor did not appear"
read -r ww wh < <(xdotool getwindowgeometry "$win" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
# The window is sized by its outside: the window manager's frame counts.
read -r fl fr _ < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
(( ww + fl + fr == $(px 5710) )) || fail "the editor window is $((ww + fl + fr)) pixels wide outside, not $(px 5710)"
echo "ok: the editor is up"

# "Open a Desktop File" (first item in the editor's menu); the list has the focus, its first file chosen.
menu_file 1
xdotool key --window "$win" Tab space
sleep 0.5
# Page 1 shows the first entry: type after its name.
page_left=$(px 60) page_top=$(px 945)
admin_click $(( page_left + $(px 1440) + 60 )) $(( page_top + $(px 720) + 9 ))
xdotool key --window "$win" End
xdotool type --window "$win" --delay 60 "ing"
sleep 0.3
# "Move Entry Down", then the scan settings: "Timed Scanning", "Done".
admin_click $(( $(px 60) + 40 )) $(( $(px 540) + 11 ))
admin_click $(( $(px 4590) + 27 )) $(( $(px 105) + 26 ))
admin_click $(( $(px 75) + $(px 735) + 10 )) $(( $(px 900) + $(px 1350) + 14 ))
admin_click $(( $(px 75) + $(px 1860) + 50 )) $(( $(px 900) + $(px 5880) + 12 ))
# "Other Options" opens in the middle of the editor panel: the red scanning colour, "Done".
other_left=$(px 322) other_top=$(px 443)
admin_click $(( $(px 3720) + 27 )) $(( $(px 105) + 26 ))
admin_click $(( other_left + $(px 360) + $(px 1380) + 8 )) $(( other_top + $(px 3120) + $(px 360) + 8 ))
import -window "$win" "$screenshot"
admin_click $(( other_left + $(px 1920) + 44 )) $(( other_top + $(px 6240) + 12 ))
# "Save a Desktop File" (second item): the box holds the opened file's name, selected, so the new name typed
# replaces it; press "Save".
menu_file 2
xdotool type --window "$win" --delay 60 "saved"
admin_click $(( $(px 810) + $(px 1080) + 57 )) $(( $(px 2295) + $(px 1785) + 15 ))
wait_for 10 test -e "$work/prog/saved.swd" || fail "saved.swd was not written"
cmp "$work/prog/saved.swd" "$work/expected.swd" ||
  fail "saved.swd differs: $(od -c "$work/prog/saved.swd" | head -40)"
echo "ok: saved byte for byte"

# --- run the saved file: "Run a Desktop File" (fourth item), its chooser lists saved.swd first ---
open_run_chooser 4
click_open
# Two tiles on a 1024 x 768 screen: 7180 x 4760 twips at 250 and 7930, top 3380. Timed scanning moves the
# red highlight to the second tile, "Painting"; any key then starts it.
wait_for 15 pixel_is $(( $(px 7930) + 20 )) "$(tile_y)" FF0000 || fail "the second tile did not turn red"
sleep 0.5 # a key within 0.25 s of the step that lit the tile is dropped by the input filter
xdotool key --window "$win" x
wait_for 10 test -e "$work/markers/marker-Paint" || fail "Painting did not start"
sleep 1
[[ "$(ls "$work/markers")" == "marker-Paint" ]] || fail "expected only Painting to start: $(ls "$work/markers")"
echo "ok: the edited desktop runs and starts Painting"
