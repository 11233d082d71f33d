#!/usr/bin/env bash
# The real program's settings window sets a desktop file with a blank in its name to start at login; the
# session's own launcher (gio launch) then starts straight into its run, and choosing "none" removes the entry.
# Usage: start-at-login.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" ''

cp -r "$program" "$work/prog"
write_three_entries "$work/prog/three copy.swd"
entry=$work/config/autostart/tilemate.desktop

start_session

# Settings -> Switch and Display Settings, given the keyboard.
open_settings_active() {
  open_settings
  xdotool windowactivate --sync "$settings" 2>/dev/null || xdotool windowfocus --sync "$settings"
  sleep 0.3
}
# Alt+S moves to "Start this desktop file when I log in"; $1 is the arrow key that changes the choice; Tab
# moves on to Save.
choose_and_save() {
  xdotool key --window "$settings" alt+s
  sleep 0.2
  xdotool key --window "$settings" "$1"
  sleep 0.2
  xdotool key --window "$settings" Tab space
  wait_for 10 window_gone '^Switch and Display Settings$' || fail "the settings window did not close on Save"
}

start_tilemate
open_settings_active
choose_and_save Down
[[ -f "$entry" ]] || fail "no autostart entry was written"
desktop-file-validate "$entry" || fail "the autostart entry does not validate"
grep -q -- '--run' "$entry" || fail "the autostart entry does not run a desktop file"
echo "ok: choosing a desktop file writes a valid autostart entry"
stop_tilemate

# As a session starts it at login.
# The program started keeps gio's output: a failure shows its log.
gio launch "$entry" > "$work/tilemate.log" 2>&1 || fail "gio launch refused the entry"
find_window "started at login"
pids+=($(xdotool getwindowpid "$win")) # not ours as a child: gio started it
wait_first_tile_without_chooser "started at login"
sleep 0.5
xdotool key --window "$win" space
wait_for 10 pixel_is "$(tile_x 1)" "$tile_row" 5959AB || fail "started at login: Space did not scan"
echo "ok: the entry starts straight into the run of \"three copy.swd\""

# The window shows the choice it read back; choosing "none" removes the entry.
open_settings_active
choose_and_save Up
[[ ! -e "$entry" ]] || fail "choosing none left the autostart entry"
echo "ok: choosing none removes the entry"
