#!/usr/bin/env bash
# The way back from a started program under a window manager: an entry starts xmessage, which comes in front
# with the keyboard; the switch held for the hold length over it brings Tilemate back in front, active, with the
# continue panel still up and waiting, and the release is no input. Once with the program left open, once with
# closeOnReturn, which closes its window.
# Usage: return-from-program.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" return

cp -r "$program" "$work/prog"
mkdir -p "$work/config/tilemate"
write_launcher "$work/launchers/message.desktop" Message "xmessage -title OtherProgram Hello from another program"
# Timed scanning every 9 seconds, so the highlight stays on the first tile; any key selects. Blue, silent.
write_desktop_file "$work/prog/timed.swd" "2 36 9 2 14 0 2" \
  Message "$work/launchers/message.desktop" "" Other "$work/launchers/message.desktop" ""

start_session

panel_shown() { [[ -n "$(first_row 420 500 C000C0)" ]]; }
message_window() { xdotool search --onlyvisible --name "^OtherProgram$" 2>/dev/null | head -n1 || true; }

# $1: closeOnReturn (true/false)
case_with() {
  printf '[run]\nreturnHoldMs=1500\ncloseOnReturn=%s\n' "$1" > "$work/config/tilemate/tilemate.conf"
  start_tilemate --run timed.swd
  wait_first_tile_without_chooser "closeOnReturn=$1"
  xdotool windowfocus --sync "$win"
  sleep 0.5
  xdotool key x
  wait_for 10 panel_shown || fail "closeOnReturn=$1: selecting showed no continue panel"
  wait_for 10 window_shown '^OtherProgram$' || fail "closeOnReturn=$1: xmessage did not start"
  wait_for 10 eval '! window_active' || fail "closeOnReturn=$1: xmessage did not come in front"
  echo "ok: closeOnReturn=$1: xmessage is in front"

  # Real presses (XTest) that go to xmessage, held past the hold length.
  xdotool keydown x
  sleep 1
  ! window_active || { xdotool keyup x; fail "closeOnReturn=$1: back in front before the hold was over"; }
  wait_for 3 window_active || { xdotool keyup x; fail "closeOnReturn=$1: holding the switch did not come back"; }
  sleep 0.5
  xdotool keyup x
  sleep 0.8
  window_active || fail "closeOnReturn=$1: Tilemate did not stay in front"
  panel_shown || fail "closeOnReturn=$1: the continue panel went when the held switch was let go"
  echo "ok: closeOnReturn=$1: the held switch brought Tilemate back with the continue panel waiting"
  if [[ "$1" == true ]]; then
    wait_for 5 window_gone '^OtherProgram$' || fail "xmessage's window was not closed"
    echo "ok: xmessage's window was closed"
  else
    window_shown '^OtherProgram$' || fail "xmessage was closed without closeOnReturn"
    echo "ok: xmessage was left open"
  fi

  # The next press is the user's: the panel goes and scanning goes on.
  xdotool key x
  wait_for 5 eval '! panel_shown' || fail "closeOnReturn=$1: the next press did not close the continue panel"
  echo "ok: closeOnReturn=$1: the next press carries on"
  # Both gone from the screen before the next case looks for its windows.
  stop_tilemate "$tilemate" "closeOnReturn=$1"
  local left
  left=$(message_window)
  [[ -z "$left" ]] || xdotool windowkill "$left"
  wait_for 10 window_gone '^OtherProgram$' || fail "closeOnReturn=$1: xmessage's window stayed"
}

case_with false
case_with true
echo "return from a program passed"
