#!/usr/bin/env bash
# What a screen reader or a magnifier that follows the focus sees of a run, through the desktop's accessibility
# bus (AT-SPI) on a session bus of its own: the highlighted tile is focused and selected, and the focus moves
# with the highlight.
# Usage: screen-reader.sh PROGRAM_FOLDER
set -euo pipefail
program=$1
if [[ -z "${TILEMATE_OWN_BUS:-}" ]]; then
  TILEMATE_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/common.sh" ''

cp -r "$program" "$work/prog"
write_three_entries "$work/prog/three.swd"

start_session
# As with a screen reader running: Qt puts its widgets on the accessibility bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_tilemate --run three.swd
wait_first_tile_without_chooser "the run"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
/usr/bin/python3 "$(dirname "$0")/atspi-follow.py" "$win" Paint Music Story || fail "AT-SPI"
echo "a screen reader follows the highlight"
