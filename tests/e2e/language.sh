#!/usr/bin/env bash
# Tilemate on a German desktop, as a German-speaking carer and switch user meet it with nothing set: the
# menu bar and a run's information line are German, read through the accessibility bus (AT-SPI) as a screen
# reader reads them.
# Usage: language.sh PROGRAM_FOLDER
set -euo pipefail
program=$1
if [[ -z "${TILEMATE_OWN_BUS:-}" ]]; then
  TILEMATE_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
a11y="/usr/bin/python3 $(dirname "$0")/a11y.py"

source "$(dirname "$0")/common.sh" ''

cp -r "$program" "$work/prog"
write_three_entries "$work/prog/three.swd"

start_session
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# The desktop's language, as a German session sets it.
unset LC_ALL LC_MESSAGES
export LANGUAGE=de LANG=de_DE.UTF-8
start_tilemate --run three.swd
wait_first_tile_without_chooser "the German run"

expect() { # $1: what the query in the other arguments must print (a grep pattern)
  local want=$1; shift
  local got=""
  for ((t = 0; t < 30; t++)); do
    got=$($a11y "$@" 2>&1 || true)
    grep -qE "$want" <<< "$got" && return 0
    sleep 0.2
  done
  fail "$*: expected '$want', the screen reader finds '$got'"
}
expect '^Datei\|Sprachausgabe\|Einstellungen\|Mitwirkende\|Hilfe$' menubar
echo "ok: the menu bar is German"
expect "^Desktop-Datei = three\.swd .*Schrittweises Scanning mit 2 Tastern\..*Scan-Taste: .*Jede andere Taste startet das Programm" labels
echo "ok: the run's information line is German"
