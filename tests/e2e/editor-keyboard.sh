#!/usr/bin/env bash
# The editor worked from the keyboard and read through AT-SPI, as a screen-reader user meets it, in the real
# program under a window manager: Enter in the Open list, the path boxes' text and the bullseye's menu, a Save
# panel left open that follows the document, the window's size when the editor is entered from a run, Tab
# reaching the entry scroll bar and Ctrl+Page Down / Up changing pages, the Open panel placed by the window's
# outside, panels keeping their stacking order over a page change, Delete into the desktop's trash, the
# timing slider's value in words, and Tab never landing under the scan settings panel.
# Usage: editor-keyboard.sh PROGRAM_FOLDER
set -euo pipefail
program=$1
a11y="/usr/bin/python3 $(dirname "$0")/a11y.py"

source "$(dirname "$0")/common.sh" -keyboard

# --- a program folder with two desktop files; a home of its own, whose trash the test can look into ---
cp -r "$program" "$work/prog"
mkdir -p "$work/pictures" "$work/home"
names=(Paint Music Story Games)
for n in "${names[@]}"; do
  write_launcher "$work/launchers/$n.desktop" "$n" true
  convert -size 80x60 xc:'#D04040' "$work/pictures/$n.bmp"
done
desktop() { # $1: the file, then the names of its entries; direct selection, blue, no speech
  local file=$1 entries=(); shift
  for n in "$@"; do entries+=("$n" "$work/launchers/$n.desktop" "$work/pictures/$n.bmp"); done
  write_desktop_file "$file" "4 37 2 2 14 0 2" "${entries[@]}"
}
desktop "$work/prog/a.swd" Paint Music
desktop "$work/prog/b.swd" Story Games

# --- X server, window manager, a session bus with the accessibility bus, the program ---
start_session
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
dbus-daemon --session --nofork --print-address=6 6> "$work/bus" > /dev/null 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_tilemate

# Waits until the AT-SPI query in the remaining arguments prints $1.
expect() {
  local want=$1; shift
  local got=""
  for ((t = 0; t < 30; t++)); do
    got=$($a11y "$@" 2>&1 || true)
    [[ "$got" == "$want" ]] && return 0
    sleep 0.2
  done
  fail "$*: expected '$want', the screen reader finds '$got'"
}

# --- the editor; "Open a Desktop File" with Enter on the chosen file ---
enter_editor 2
banner_size=$(outer_size)
menu_file 1
xdotool key Return
expect "$work/launchers/Paint.desktop" text "Shortcut Filename"
expect "$work/pictures/Paint.bmp" text "Graphic Filename"
expect "popup menu|Choose a Picture…|Choose a Program…|Choose a Sound…|Choose a Desktop File…" menu-under "Drop files here"
echo "ok: Enter opens the chosen file; the paths read as text; the bullseye's menu is in the tree"

# A Save panel left open while another file is opened shows that file's name.
menu_file 2
expect "a.swd" text "Filename"
menu_file 1
xdotool key Down Return
expect "$work/launchers/Story.desktop" text "Shortcut Filename"
expect "b.swd" text "Filename"
click_save_cancel
echo "ok: the open Save panel follows the opened file"

# --- from a run back into the editor: the same size as from the banner ---
open_run_chooser 4
click_open
sleep 2
enter_editor 2
[[ "$(outer_size)" == "$banner_size" ]] || fail "the editor entered from a run is $(outer_size) outside, from the banner $banner_size"
[[ "$banner_size" == "$(px 5710) $(px 8590)" ]] || fail "the editor is $banner_size outside, not $(px 5710) $(px 8590)"
echo "ok: the editor has its size after a run"

# --- pages from the keyboard: Tab reaches the scroll bar, Right, Ctrl+Page Down / Up ---
menu_file 1
xdotool key Down Return
expect "Story" text "Program Name"
for ((t = 0; t < 40; t++)); do
  [[ "$($a11y focused)" == "scroll bar|Entry Scrollbar" ]] && break
  xdotool key Tab
done
[[ "$($a11y focused)" == "scroll bar|Entry Scrollbar" ]] || fail "Tab never reached the entry scroll bar"
xdotool key Right
expect "2 of 20" counter
expect "Games" text "Program Name"
xdotool key ctrl+Next
expect "3 of 20" counter
xdotool key ctrl+Prior
expect "2 of 20" counter
echo "ok: Tab reaches the entry scroll bar; its arrow and Ctrl+Page Down / Up change pages"

# --- the Open panel in the middle of the window by its outside ---
read -r ow oh < <(outer_size)
menu_file 1
expect_left=$(( $(px 105) + $(px $(( (ow * 15 - 3345) / 2 )) ) ))
expect_top=$(( client_top + $(px $(( (oh * 15 - 4305) / 2 )) ) ))
top=$(first_row $(( expect_left + 20 )) 500 000080)
row=$(import -window "$win" -crop "300x1+0+$(( expect_top + 20 ))" -depth 8 txt:- | grep -m1 '#000080' | cut -d, -f1 || true)
(( ${top:-0} >= expect_top - 1 && ${top:-0} <= expect_top + 1 && ${row:-0} >= expect_left - 1 && ${row:-0} <= expect_left + 1 )) ||
  fail "the Open panel stands at ($row, $top), not ($expect_left, $expect_top)"
xdotool key Escape
editor_click $(( expect_left - $(px 105) + $(px 945) + 40 )) $(( expect_top - client_top + $(px 3585) + 15 )) # "Cancel"
echo "ok: the Open panel is centred by the window's outside"

# --- Other Options, then Delete in front of it, a page change, then Delete by Enter into the trash ---
editor_click $(( $(px 3720) + 27 )) $(( $(px 105) + 26 ))
menu_file 5
delete_x=$(( $(px 105) + $(px $(( (ow * 15 - 3285) / 2 )) ) + 8 ))
delete_y=$(( client_top + $(px $(( (oh * 15 - 4260) / 2 )) ) + 60 ))
wait_for 5 pixel_is "$delete_x" "$delete_y" C00000 || fail "the Delete panel did not open"
xdotool key ctrl+Next
sleep 0.5
expect "3 of 20" counter
pixel_is "$delete_x" "$delete_y" C00000 || fail "after a page change the Delete panel is behind ($(pixel "$delete_x" "$delete_y"))"
xdotool key Return
wait_for 5 test -f "$work/home/data/Trash/files/a.swd" || fail "a.swd is not in the trash"
[[ ! -e "$work/prog/a.swd" ]] || fail "a.swd is still in the program folder"
grep -q "^Path=$work/prog/a.swd$" "$work/home/data/Trash/info/a.swd.trashinfo" || fail "the trash does not know where a.swd came from"
sleep 1
xdotool key Return # the message "File … deleted"
sleep 0.5
echo "ok: the last panel opened stays in front; Enter deletes into the desktop's trash"

# --- the scan settings: the rate in words; Tab never lands on the page under the panel ---
editor_click $(( $(px 4590) + 27 )) $(( $(px 105) + 8 )) # above the Other Options panel, still open
expect "2|2 seconds" value "Seconds between steps of timed scanning"
expect "2 seconds" name "2 seconds" # the words beside the slider
under=("Program Name" "Phonetic spelling for synthesized speech" "Drop files here" "Clear the shortcut" "Help on shortcuts"
  "Clear the graphic" "Help on graphics" "Paste a Graphic from the Clipboard" "Clear the wave file"
  "Help on auditory scanning" "Click here to test auditory playback")
for ((t = 0; t < 30; t++)); do
  xdotool key Tab
  sleep 0.1
  focused=$($a11y focused)
  for n in "${under[@]}"; do
    [[ "$focused" == *"|$n" ]] && fail "Tab landed on \"$n\" under the scan settings panel"
  done
done
echo "ok: the rate reads in words; Tab passes over the page under the panel"
