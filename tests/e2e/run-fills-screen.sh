#!/usr/bin/env bash
# A desktop of 20 entries on a small screen, started by `tilemate --run FILE` and as a session starts it at login
# (gio launch of an autostart entry), maximised and full screen: the whole bottom row of tiles and the
# information line are on screen once the window has its final size. On the screen given, the settings window
# fits too, Save and Cancel included.
# Usage: run-fills-screen.sh PROGRAM_FOLDER WIDTHxHEIGHT
set -euo pipefail
program=$1
screen=$2
width=${screen%x*}
height=${screen#*x}

source "$(dirname "$0")/common.sh" "$screen"

cp -r "$program" "$work/prog"
mkdir -p "$work/config/tilemate" "$work/config/autostart"
# Step scanning with 2 switches, Space scans, blue highlight, silent; 20 entries without pictures.
write_launcher "$work/launchers/nothing.desktop" Nothing true
entries=()
for i in $(seq 1 20); do entries+=("Entry $i" "$work/launchers/nothing.desktop" ""); done
write_desktop_file "$work/prog/twenty.swd" "1 36 2 2 10 0 2" "${entries[@]}"

start_session "$screen"

# The grid of 20 entries on this screen, in twips: four rows of five.
H=$((height * 15))
tile_h=$((H / 4 - 1000))
row4=$((3 * (H / 4 - 250) - 250))
last_x=$(px $((250 + 4 * 3072 + 1286)))          # the middle of the fifth column
last_bottom=$(px $((row4 + tile_h)))              # the foot of the fourth row
line_top=$(px $((H - 1350)))                      # the information line, 450 twips high

check_run() { # $1: what is being tried
  wait_first_tile_without_chooser "$1"
  local client_top=$((tile_row - $(px 4760) / 2 - $(px 50)))
  # The window reaches its final size a moment after the run is laid out.
  sleep 1
  local inside
  inside=$(xwininfo -id "$win" | awk '/Height:/ {print $2}')
  (( client_top + last_bottom <= inside )) ||
    fail "$1: the bottom row ends below the window ($((client_top + last_bottom)) > $inside)"
  [[ "$(pixel "$last_x" $((client_top + last_bottom - 5)))" == CDCDCD ]] ||
    fail "$1: the last tile is not drawn down to its foot"
  # Below the grid: the information line's white text, whole, not touching the window's foot.
  local below=$((client_top + last_bottom + 2)) rows
  rows=$(import -window "$win" -crop "${width}x$((inside - below))+0+$below" -depth 8 txt:- 2>/dev/null |
    grep '#FFFFFF' | cut -d, -f2 | cut -d: -f1 | sort -n | uniq || true)
  (( $(wc -w <<< "$rows") >= 5 )) || fail "$1: the information line is not on screen"
  (( below + $(tail -n1 <<< "$rows") < inside - 2 )) || fail "$1: the information line is cut off at the foot"
  (( below + $(head -n1 <<< "$rows") >= client_top + line_top - 30 )) ||
    fail "$1: the information line stands far above its place"
  echo "ok: $1: the whole grid and the information line are on screen"
}

for full in false true; do
  printf '[display]\nfullScreen=%s\n' "$full" > "$work/config/tilemate/tilemate.conf"
  mode=$([[ $full == true ]] && echo "full screen" || echo "maximised")

  start_tilemate --run twenty.swd
  check_run "--run, $mode, $screen"
  stop_tilemate "$tilemate"

  printf '[Desktop Entry]\nType=Application\nName=Tilemate\nExec="%s" --run "%s"\n' \
    "$work/prog/tilemate" "$work/prog/twenty.swd" > "$work/config/autostart/tilemate.desktop"
  # The program started keeps gio's output: a failure shows its log.
  gio launch "$work/config/autostart/tilemate.desktop" > "$work/tilemate.log" 2>&1 || fail "gio launch failed"
  find_window "started at login"
  login=$(xdotool getwindowpid "$win")
  pids+=("$login")
  check_run "login start, $mode, $screen"
  stop_tilemate "$login"
done

# The settings window, placed by the window manager.
start_tilemate
open_settings
sleep 0.5
read -r sy sh < <(xwininfo -id "$settings" | awk '/Absolute upper-left Y:/ {y=$4} /Height:/ {h=$2} END {print y, h}')
(( sy >= 0 && sy + sh <= height )) || fail "the settings window runs off the $screen screen (top $sy, height $sh)"
echo "ok: the settings window fits the $screen screen"
echo "the run fills the $screen screen"
