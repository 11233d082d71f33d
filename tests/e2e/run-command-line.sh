#!/usr/bin/env bash
# The real program started as `tilemate --run FILE`: the tiles come up with the first one highlighted and no
# menu touched, Space scans and another key starts the highlighted entry. Once by a bare name in the program
# folder, once by a whole path with blanks.
# Usage: run-command-line.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

FAILSHOT=
source "$(dirname "$0")/common.sh" ''

cp -r "$program" "$work/prog"
mkdir -p "$work/runtime" "$work/config" "$work/launchers" "$work/markers" "$work/my desks"
chmod 700 "$work/runtime"
# Step scanning with 2 switches, Space scans, blue highlight, silent; three entries without pictures.
{
  for s in 1 36 2 2 14 0 2; do printf ' %s \r\n' "$s"; done
  for i in 0 1 2; do
    name=$(echo Paint Music Story | cut -d' ' -f$((i + 1)))
    printf '#!/bin/sh\necho launched >> "%s/marker-%s"\n' "$work/markers" "$i" > "$work/launchers/mark-$i.sh"
    chmod +x "$work/launchers/mark-$i.sh"
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\n' "$name" "$work/launchers/mark-$i.sh" \
      > "$work/launchers/$name.desktop"
    printf '%s\r\n\r\n%s\r\n\r\n\r\n' "$name" "$work/launchers/$name.desktop"
  done
} > "$work/prog/three.swd"
cp "$work/prog/three.swd" "$work/my desks/three copy.swd"

start_display
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export DBUS_SESSION_BUS_ADDRESS=disabled:

run_with() { # $1: what --run is given, $2: what the case is called
  start_tilemate --run "$1"
  wait_first_tile_without_chooser "$2"
  [[ "$(pixel "$(tile_x 0)" "$tile_row")" == 5959AB ]] || fail "$2: the first tile is not highlighted all down"
  [[ "$(pixel "$(tile_x 1)" "$tile_row")" != 5959AB ]] || fail "$2: the second tile is highlighted too"
  echo "ok: $2: the tiles are up, the first highlighted"

  sleep 0.5 # past the input filter
  xdotool key --window "$win" space
  wait_for 10 eval '[[ "$(pixel "$(tile_x 1)" "$tile_row")" == 5959AB ]]' || fail "$2: Space did not scan"
  [[ "$(pixel "$(tile_x 0)" "$tile_row")" != 5959AB ]] || fail "$2: the first tile stayed highlighted"
  echo "ok: $2: Space moves the highlight"
  sleep 0.5
  xdotool key --window "$win" x
  wait_for 10 test -e "$work/markers/marker-1" || fail "$2: another key did not start the second entry"
  sleep 1
  [[ "$(ls "$work/markers")" == marker-1 ]] || fail "$2: more than the second entry started"
  rm -f "$work/markers"/*
  echo "ok: $2: another key starts the highlighted entry"
  kill "$tilemate"
  wait "$tilemate" 2>/dev/null || true
  wait_for 10 eval '! xdotool search --onlyvisible --name "^Tilemate\$" > /dev/null' ||
    fail "$2: the window stayed after the program ended"
}

run_with three.swd "a name in the program folder"
run_with "$work/my desks/three copy.swd" "a whole path with blanks"
echo "tilemate --run passed"
