#!/usr/bin/env bash
# A desktop built from nothing in the real program, through real input only: files dragged from another
# program onto the pages' bullseye, a picture pasted from the X clipboard, names typed, the file saved,
# then run and one entry started. The saved file is checked byte for byte.
# Usage: build-desktop.sh PROGRAM_FOLDER DRAG_SOURCE
set -euo pipefail
program=$1
dragsource=$2

source "$(dirname "$0")/common.sh" -build

# --- the files a carer would have: launchers that leave markers, a picture, a recorded sound ---
cp -r "$program" "$work/prog"
names=(Paint Music)
for i in 0 1; do write_marker_launcher "$work/files/${names[i]}.desktop" "${names[i]}" "$i"; done
convert -size 80x60 xc:'#D04040' "$work/files/paint.bmp"
convert -size 80x60 xc:'#3060C0' "$work/files/music.png"
sox -n -r 22050 -b 16 -c 1 "$work/files/hello.wav" synth 0.3 sine 440

# --- X server, window manager, program ---
start_session
start_tilemate

# Drags the file from the stand-in file manager onto window point ($2, $3) and lets go there. The program
# fetches the dropped data from the source after the drop, so each source stays until the next drag.
last_source=""
drag() {
  [[ -z "$last_source" ]] || { kill "$last_source" 2>/dev/null || true; wait "$last_source" 2>/dev/null || true; }
  "$dragsource" "$1" > "$work/drag.log" 2>&1 &
  last_source=$!
  pids+=($last_source)
  # Looked for again on every try: the window manager may still be taking the last source's frame down, and a
  # search that meets a window as it goes fails instead of going on.
  sw=""
  wait_for 10 eval 'sw=$(xdotool search --onlyvisible --pid "$last_source" 2>/dev/null | head -n1); [[ -n "$sw" ]]' ||
    fail "no drag source for $1"
  xdotool windowmove --sync "$sw" 0 0 || true
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$sw")"
  local sx=$((X + 40)) sy=$((Y + 40))
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local tx=$((X + $2)) ty=$((Y + $3))
  xdotool mousemove "$sx" "$sy" mousedown 1
  sleep 0.2
  for k in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((sx + (tx - sx) * k / 10)) $((sy + (ty - sy) * k / 10))
    sleep 0.05
  done
  xdotool mousemove $((tx + 1)) $((ty + 1))
  sleep 0.3
  xdotool mouseup 1
  wait_for 5 grep -q 'drop action' "$work/drag.log" || fail "the drag of $1 did not end"
  grep -q 'drop action 1$' "$work/drag.log" || fail "the drop of $1 was not taken as a copy ($(cat "$work/drag.log"))"
  sleep 0.5
}

# --- a blank desktop in the editor ---
enter_editor 2 # "Create / Delete / Modify a Desktop File"
bullseye_x=324 bullseye_y=$((client_top + 114))
name_x=190 name_y=$((client_top + 120))
paste_x=141 paste_y=$((client_top + 280))
next_page_x=242 next_page_y=$((client_top + 37))

# Page 1: the name typed, then a launcher, a picture and a sound dropped.
click "$name_x" "$name_y"
typed "Paint"
drag "$work/files/Paint.desktop" "$bullseye_x" "$bullseye_y"
drag "$work/files/paint.bmp" "$bullseye_x" "$bullseye_y"
# Let go on the name box beside the bullseye: the whole page takes files, and the typed name stays.
drag "$work/files/hello.wav" "$name_x" "$name_y"
# The dropped picture shows in the preview (3855, 2895 twips on the page).
preview_x=$((11 + $(px 3855) + 30)) preview_y=$((client_top + 63 + $(px 2895) + 25))
wait_for 5 pixel_is "$preview_x" "$preview_y" D04040 || fail "the dropped picture is not in the preview"

# Page 2: the name, a launcher dropped, and a picture pasted from the X clipboard under a typed name.
click "$next_page_x" "$next_page_y"
click "$name_x" "$name_y"
typed "Music"
drag "$work/files/Music.desktop" "$bullseye_x" "$bullseye_y"
xclip -quiet -selection clipboard -t image/png -i "$work/files/music.png" > /dev/null 2>&1 &
pids+=($!)
sleep 0.5
click "$paste_x" "$paste_y"
# The panel "Save a Pasted Graphic" stands in the middle of the window, its name box holding the focus.
eval "$(xdotool getwindowgeometry --shell "$win")"
panel_x=$((7 + (WIDTH * 15 - 3855) / 30)) panel_y=$((client_top + (HEIGHT * 15 - 5280) / 30))
panel_blue() { [[ "$(pixel $((panel_x + 10)) $((panel_y + 60)))" == 0000[BC]? ]]; } # the style shades it a little
wait_for 5 panel_blue || fail "the paste panel did not open ($(pixel $((panel_x + 10)) $((panel_y + 60))) at $panel_x,$panel_y)"
typed "music picture"
click $((panel_x + $(px 480) + 43)) $((panel_y + $(px 4440) + 16))
wait_for 5 test -f "$work/prog/music picture.bmp" || fail "the pasted picture was not saved"
wait_for 5 pixel_is "$preview_x" "$preview_y" 3060C0 || fail "the pasted picture is not in the preview"
[[ "$(convert "$work/prog/music picture.bmp" -format '%wx%h %[hex:p{40,30}]' info:)" == "80x60 3060C0"* ]] ||
  fail "the saved picture is not the pasted one"

# File -> "Save a Desktop File" under a typed name.
save_as built
{
  printf ' 4 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n'
  printf 'Paint\r\n\r\n%s\r\n%s\r\n%s\r\n' "$work/files/Paint.desktop" "$work/files/paint.bmp" "$work/files/hello.wav"
  printf 'Music\r\n\r\n%s\r\n%s\r\n\r\n' "$work/files/Music.desktop" "$work/prog/music picture.bmp"
} > "$work/expected.swd"
cmp "$work/expected.swd" "$work/prog/built.swd" || {
  od -c "$work/prog/built.swd" | head -40 >&2
  fail "the saved desktop file differs"
}
echo "ok: the desktop file was saved byte for byte after $SECONDS s"

# File -> "Run a Desktop File", "Open" on the only file; direct selection starts the entry clicked.
open_run_chooser 4
click_open
# The Music tile shows the pasted picture: find it by its colour and touch it.
touch_tile_of_colour 3060C0 1 Music
echo "ok: built from nothing, saved, run, and the pasted entry started"
