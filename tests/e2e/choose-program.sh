#!/usr/bin/env bash
# Pages filled only through the bullseye's "Choose a Program…": launchers and an icon theme of their own in
# XDG_DATA_DIRS, each page filled by searching the list and pressing Enter, the desktop saved, run, and the
# entry whose icon is touched started.
# Usage: choose-program.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" -choose

# --- installed programs: launchers that leave markers, each with an icon of its own colour ---
cp -r "$program" "$work/prog"
share=$work/share
mkdir -p "$work/home" "$share/icons/hicolor/256x256/apps"
printf '[Icon Theme]\nName=Hicolor\nDirectories=256x256/apps\n\n[256x256/apps]\nSize=256\nType=Fixed\n' \
  > "$share/icons/hicolor/index.theme"
names=(Paint Music) colours=(D04040 3060C0)
for i in 0 1; do
  write_marker_launcher "$share/applications/e2e-${names[i],,}.desktop" "${names[i]}" "$i" "Icon=e2e-${names[i],,}"
  convert -size 256x256 "xc:#${colours[i]}" "$share/icons/hicolor/256x256/apps/e2e-${names[i],,}.png"
done

# --- X server, window manager, program ---
start_session
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$work/home
start_tilemate

enter_editor 2 # "Create / Delete / Modify a Desktop File"
bullseye_x=324 bullseye_y=$((client_top + 114))
next_page_x=242 next_page_y=$((client_top + 37))
preview_x=$((11 + $(px 3855) + 30)) preview_y=$((client_top + 63 + $(px 2895) + 25))

# A click on the bullseye, the menu's second item, a search, Enter.
choose_program() {
  click "$bullseye_x" "$bullseye_y"
  xdotool key Down Return
  timeout 10 xdotool search --sync --onlyvisible --name '^Choose a Program$' > /dev/null ||
    fail "the Choose a Program window did not open"
  sleep 0.3
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 0.5
}
choose_program "pai"
wait_for 5 pixel_is "$preview_x" "$preview_y" D04040 || fail "Paint's icon is not in the preview"
click "$next_page_x" "$next_page_y"
choose_program "mus"
wait_for 5 pixel_is "$preview_x" "$preview_y" 3060C0 || fail "Music's icon is not in the preview"

save_as chosen
{
  printf ' 4 \r\n 37 \r\n 2 \r\n 2 \r\n 8 \r\n 0 \r\n 1 \r\n'
  printf 'Paint\r\n\r\n%s\r\n%s\r\n\r\n' "$share/applications/e2e-paint.desktop" "$work/prog/e2e-paint.bmp"
  printf 'Music\r\n\r\n%s\r\n%s\r\n\r\n' "$share/applications/e2e-music.desktop" "$work/prog/e2e-music.bmp"
} > "$work/expected.swd"
cmp "$work/expected.swd" "$work/prog/chosen.swd" || {
  od -c "$work/prog/chosen.swd" | head -40 >&2
  fail "the saved desktop file differs"
}
[[ "$(convert "$work/prog/e2e-music.bmp" -format '%wx%h %[hex:p{128,128}]' info:)" == "256x256 3060C0"* ]] ||
  fail "Music's picture is not its icon at 256 pixels"
echo "ok: two pages filled by choosing programs, saved after $SECONDS s"

# "Run a Desktop File", "Open" on the only file
open_run_chooser 4
click_open
touch_tile_of_colour 3060C0 1 Music
echo "ok: a desktop made by choosing programs ran and started the chosen entry"
