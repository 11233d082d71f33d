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
mkdir -p "$work/pictures"
names=(Paint Music)
colours=('\xd0\x40\x40' '\x40\x90\xd0')
for i in 0 1; do
  write_marker_launcher "$work/launchers/${names[i]}.desktop" "${names[i]}" "${names[i]}"
  {
    printf 'P6\n80 60\n255\n'
    for ((p = 0; p < 80 * 60; p++)); do printf '%b' "${colours[i]}"; done
  } > "$work/pictures/${names[i]}.ppm"
done
paint=("$work/launchers/Paint.desktop" "$work/pictures/Paint.ppm")
music=("$work/launchers/Music.desktop" "$work/pictures/Music.ppm")
# Direct selection, Enter, 2 s, 2 s, caption 14, blue, no speech.
write_desktop_file "$work/prog/start.swd" "4 37 2 2 14 0 2" Paint "${paint[@]}" Music "${music[@]}"
# What the editor must write: timed scanning, red, the renamed entry moved below the other.
write_desktop_file "$work/expected.swd" "2 37 2 2 14 1 2" Music "${music[@]}" Painting "${paint[@]}"

# --- X server, window manager, program ---
start_session
start_tilemate

# --- the editor: banner -> "Create / Delete / Modify a Desktop File" (second item in the banner's menu) ---
enter_editor 2
# The window is sized by its outside: the window manager's frame counts.
read -r outer_width _ < <(outer_size)
(( outer_width == $(px 5710) )) || fail "the editor window is $outer_width pixels wide outside, not $(px 5710)"
echo "ok: the editor is up"

# "Open a Desktop File" (first item in the editor's menu); the list has the focus, its first file chosen.
menu_file 1
xdotool key --window "$win" Tab space
sleep 0.5
# Page 1 shows the first entry: type after its name.
page_left=$(px 60) page_top=$(px 945)
editor_click $(( page_left + $(px 1440) + 60 )) $(( page_top + $(px 720) + 9 ))
xdotool key --window "$win" End
xdotool type --window "$win" --delay 60 "ing"
sleep 0.3
# "Move Entry Down", then the scan settings: "Timed Scanning", "Done".
editor_click $(( $(px 60) + 40 )) $(( $(px 540) + 11 ))
editor_click $(( $(px 4590) + 27 )) $(( $(px 105) + 26 ))
editor_click $(( $(px 75) + $(px 735) + 10 )) $(( $(px 900) + $(px 1350) + 14 ))
editor_click $(( $(px 75) + $(px 1860) + 50 )) $(( $(px 900) + $(px 5880) + 12 ))
# "Other Options" opens in the middle of the editor panel: the red scanning colour, "Done".
other_left=$(px 322) other_top=$(px 443)
editor_click $(( $(px 3720) + 27 )) $(( $(px 105) + 26 ))
editor_click $(( other_left + $(px 360) + $(px 1380) + 8 )) $(( other_top + $(px 3120) + $(px 360) + 8 ))
import -window "$win" "$screenshot"
editor_click $(( other_left + $(px 1920) + 44 )) $(( other_top + $(px 6240) + 12 ))
# "Save a Desktop File" (second item): the box holds the opened file's name, selected, so the new name typed
# replaces it; press "Save".
menu_file 2
xdotool type --window "$win" --delay 60 "saved"
click_save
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
expect_only_marker Paint "the edited desktop runs and starts Painting"
