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
mkdir -p "$work/markers" "$work/bin" "$work/runtime" "$work/home" "$share/applications" \
  "$share/icons/hicolor/256x256/apps"
chmod 700 "$work/runtime"
printf '[Icon Theme]\nName=Hicolor\nDirectories=256x256/apps\n\n[256x256/apps]\nSize=256\nType=Fixed\n' \
  > "$share/icons/hicolor/index.theme"
names=(Paint Music) colours=(D04040 3060C0)
for i in 0 1; do
  printf '#!/bin/sh\necho launched > "%s/marker-%s"\n' "$work/markers" "$i" > "$work/bin/mark-$i.sh"
  chmod +x "$work/bin/mark-$i.sh"
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\nIcon=e2e-%s\n' "${names[i]}" "$work/bin/mark-$i.sh" \
    "${names[i],,}" > "$share/applications/e2e-${names[i],,}.desktop"
  convert -size 256x256 "xc:#${colours[i]}" "$share/icons/hicolor/256x256/apps/e2e-${names[i],,}.png"
done

# --- X server, window manager, program ---
start_display
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export DBUS_SESSION_BUS_ADDRESS=disabled: XDG_DATA_DIRS=$share XDG_DATA_HOME=$work/home
"$work/prog/tilemate" > "$work/tilemate.log" 2>&1 &
pids+=($!)
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tilemate$' | head -n1) || fail "no Tilemate window"
[[ -n "$win" ]] || fail "no Tilemate window"

pixel() {
  import -window "$win" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#' || true
}
first_row() {
  import -window "$win" -crop "1x$2+$1+0" -depth 8 txt:- 2>/dev/null | grep -m1 "#$3" | cut -d, -f2 | cut -d: -f1 || true
}
px() { echo $(( ($1 * 2 + 15) / 30 )); }
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
menu_file() {
  click 15 10
  for ((d = 0; d < $1; d++)); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
}
typed() { xdotool key ctrl+a; xdotool type --delay 20 "$1"; sleep 0.3; }

menu_file 2 # "Create / Delete / Modify a Desktop File"
cyan=""
for ((t = 0; t < 50; t++)); do cyan=$(first_row 291 200 00FFFF); [[ -n "$cyan" ]] && break; sleep 0.1; done
[[ -n "$cyan" ]] || fail "the editor's bullseye did not appear"
top=$((cyan - 81))
bullseye_x=324 bullseye_y=$((top + 114))
next_page_x=242 next_page_y=$((top + 37))
preview_x=$((11 + $(px 3855) + 30)) preview_y=$((top + 63 + $(px 2895) + 25))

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
wait_for 5 test "$(pixel "$preview_x" "$preview_y")" = D04040 || fail "Paint's icon is not in the preview"
click "$next_page_x" "$next_page_y"
choose_program "mus"
wait_for 5 test "$(pixel "$preview_x" "$preview_y")" = 3060C0 || fail "Music's icon is not in the preview"

menu_file 2 # "Save a Desktop File"
click $((7 + $(px 810) + $(px 660) + 80)) $((top + $(px 2295) + $(px 1125) + 10))
typed "chosen"
click $((7 + $(px 810) + $(px 1080) + 57)) $((top + $(px 2295) + $(px 1785) + 15))
wait_for 5 test -f "$work/prog/chosen.swd" || fail "the desktop file was not saved"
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

menu_file 4 # "Run a Desktop File", "Open" on the only file
navy=""
for ((t = 0; t < 50; t++)); do navy=$(first_row 3 80 000080); [[ -n "$navy" ]] && break; sleep 0.1; done
[[ -n "$navy" ]] || fail "the run chooser did not appear"
click $(( $(px 1020) + 40 )) $(( navy + $(px 2775) + 15 ))
found=""
for ((t = 0; t < 50; t++)); do
  sleep 0.2
  found=$(import -window "$win" png:- 2>/dev/null | convert - -sample 12.5% -depth 8 txt:- |
    grep -m1 '#3060C0' | cut -d: -f1) || true
  [[ -n "$found" ]] && break
done
[[ -n "$found" ]] || fail "the Music tile did not appear"
sleep 0.5
click $(( ${found%,*} * 8 + 12 )) $(( ${found#*,} * 8 + 12 ))
wait_for 10 test -e "$work/markers/marker-1" || fail "the Music entry did not start"
sleep 1
[[ "$(ls "$work/markers")" == "marker-1" ]] || fail "other entries started: $(ls "$work/markers")"
echo "ok: a desktop made by choosing programs ran and started the chosen entry"
