#!/usr/bin/env bash
# The real program started as `tilemate --run FILE`: the tiles come up with the first one highlighted and no
# menu touched, Space scans and another key starts the highlighted entry. Once by a bare name in the program
# folder, once by a whole path with blanks.
# Usage: run-command-line.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" ''

cp -r "$program" "$work/prog"
mkdir -p "$work/my desks"
# Step scanning with 2 switches, Space scans, blue highlight, silent; three entries without pictures.
names=(Paint Music Story) entries=()
for i in 0 1 2; do
  write_marker_launcher "$work/launchers/${names[i]}.desktop" "${names[i]}" "$i"
  entries+=("${names[i]}" "$work/launchers/${names[i]}.desktop" "")
done
write_desktop_file "$work/prog/three.swd" "1 36 2 2 14 0 2" "${entries[@]}"
cp "$work/prog/three.swd" "$work/my desks/three copy.swd"

start_session

run_with() { # $1: what --run is given, $2: what the case is called
  start_tilemate --run "$1"
  wait_first_tile_without_chooser "$2"
  [[ "$(pixel "$(tile_x 0)" "$tile_row")" == 5959AB ]] || fail "$2: the first tile is not highlighted all down"
  [[ "$(pixel "$(tile_x 1)" "$tile_row")" != 5959AB ]] || fail "$2: the second tile is highlighted too"
  echo "ok: $2: the tiles are up, the first highlighted"

  sleep 0.5 # past the input filter
  xdotool key --window "$win" space
  wait_for 10 pixel_is "$(tile_x 1)" "$tile_row" 5959AB || fail "$2: Space did not scan"
  [[ "$(pixel "$(tile_x 0)" "$tile_row")" != 5959AB ]] || fail "$2: the first tile stayed highlighted"
  echo "ok: $2: Space moves the highlight"
  sleep 0.5
  xdotool key --window "$win" x
  expect_only_marker 1 "$2: another key starts the highlighted entry"
  stop_tilemate "$tilemate" "$2"
}

run_with three.swd "a name in the program folder"
run_with "$work/my desks/three copy.swd" "a whole path with blanks"
echo "tilemate --run passed"
