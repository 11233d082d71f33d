#!/usr/bin/env bash
# A tree of three desktops walked with keys only: "Home" links to "Games" and "Music", each of which links back.
# Each desktop has its own highlight colour, so the one on the screen is told by the colour of its first tile.
# A program started from a linked desktop starts as usual.
# Usage: linked-desktops.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" links

cp -r "$program" "$work/prog"
write_marker_launcher "$work/launchers/songs.desktop" Songs songs
write_launcher "$work/launchers/other.desktop" Other true
# desktop FILE COLOUR NAME=SHORTCUT...: step scanning with 2 switches, Space scans, silent, no pictures.
desktop() {
  local file=$1 colour=$2 entries=(); shift 2
  for entry in "$@"; do entries+=("${entry%%=*}" "${entry#*=}" ""); done
  write_desktop_file "$work/prog/$file" "1 36 2 2 14 $colour 2" "${entries[@]}"
}
desktop home.swd 0 "Games=$work/prog/games.swd" "Music=$work/prog/music.SWD" "Other=$work/launchers/other.desktop"
desktop games.swd 1 "Home=$work/prog/home.swd" "Chess=$work/launchers/other.desktop" \
  "Cards=$work/launchers/other.desktop"
desktop music.SWD 3 "Songs=$work/launchers/songs.desktop" "Home=$work/prog/home.swd" \
  "Radio=$work/launchers/other.desktop"

start_session
start_tilemate --run home.swd
wait_first_tile_without_chooser "home"
xdotool windowfocus --sync "$win"

blue=5959AB red=FF0000 green=00C800
# Waits for tile $1 to show colour $2 (the highlight of the desktop expected); $3 names the step.
tile_is() { [[ "$(pixel "$(tile_x "$1")" "$tile_row")" == "$2" ]]; }
expect() {
  wait_for 10 tile_is "$1" "$2" || fail "$3"
  echo "ok: $3"
  sleep 0.4 # past the input filter
}
# Each key past the input filter of the one before.
key() { for k in "$@"; do xdotool key --window "$win" "$k"; sleep 0.4; done; }

expect 0 $blue "Home is up with its first tile highlighted"
key x
expect 0 $red "selecting Games opens the Games desktop in place"
key space space space
expect 0 $red "Games scans its own three tiles and wraps to its first"
key x
expect 0 $blue "Games' Home entry leads back to Home"
key space
expect 1 $blue "Home scans to Music"
key x
expect 0 $green "selecting Music opens the Music desktop"
key x
wait_for 10 test -e "$work/markers/marker-songs" || fail "Songs did not start from the linked desktop"
echo "ok: a program starts from a linked desktop"
xdotool windowfocus --sync "$win"
key space
expect 1 $green "Music scans on after the program started"
key x
expect 0 $blue "Music's Home entry leads back to Home"
[[ "$(ls "$work/markers")" == marker-songs ]] || fail "other programs started: $(ls "$work/markers")"
echo "linked desktops passed"
