#!/usr/bin/env bash
# An installed copy, started by a user with a fresh home folder, works in that user's data folder: the first
# start seeds it, the run chooser lists a desktop file put there and runs it, a second start leaves a changed
# checkers.jpg alone, and a data folder that cannot be made is reported while the program still starts.
# Usage: installed-copy.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-installed.XXXXXX")
source "$here/../../scripts/xsession.sh"
app=""
end_app() {
  if [[ -n "$app" ]]; then kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; fi
  app=""
}
# Gone from the screen too, so that the next start finds its own window.
stop_app() {
  end_app
  wait_for 10 window_gone '^Tilemate$' || fail "the window stayed after the program ended"
}
cleanup() {
  end_app
  stop_xsession
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/tilemate.log" >&2 2>/dev/null || true
  report_xsession
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
unset XDG_DATA_HOME XDG_CONFIG_HOME
export HOME=$work/home
mkdir -p "$HOME"
data=$HOME/.local/share/tilemate
# The programs the first start finds installed: two launchers with the installed icon.
mkdir -p "$work/share/applications"
for n in One Two; do
  printf '[Desktop Entry]\nType=Application\nName=Sample %s\nExec=true\nIcon=tilemate\n' "$n" \
    > "$work/share/applications/sample-${n,,}.desktop"
done
export XDG_DATA_DIRS=$prefix/share:$work/share
start_xsession
start_app() {
  "$prefix/bin/tilemate" > "$work/tilemate.log" 2>&1 &
  app=$!
  find_window
}

# First start: the data folder is made and given every installed asset.
start_app
# The desktop ties the window to its launcher by the window's class.
class=$(grep '^StartupWMClass=' "$prefix/share/applications/org.tilemate.Tilemate.desktop" | cut -d= -f2)
xprop -id "$win" WM_CLASS | grep -q "\"$class\"\$" || fail "the window's class is not $class"
for f in logo.png checkers.jpg stop.wav movement.wav user_guide.htm guide/guide.css; do
  cmp -s "$prefix/share/tilemate/$f" "$data/$f" || fail "$f was not seeded into the data folder"
done

# It also made a desktop to try from the installed programs, their icons beside it.
for n in one two; do
  grep -q "^$work/share/applications/sample-$n.desktop"$'\r'\$ "$data/example.swd" 2>/dev/null ||
    fail "the first start's example.swd does not start sample-$n.desktop"
  [[ "$(head -c 2 "$data/sample-$n.bmp" 2>/dev/null)" == BM ]] || fail "no picture for sample-$n in the data folder"
done
rm "$data/example.swd"

# A desktop file put into the data folder is listed by the run chooser; opened, Enter starts its first entry.
for i in 0 1; do write_marker_launcher "$work/launchers/mark-$i.desktop" "Mark $i" "$i"; done
write_desktop_file "$data/Installed.swd" "1 36 2 2 14 1 2" \
  "First" "$work/launchers/mark-0.desktop" "$data/checkers.jpg" \
  "Second" "$work/launchers/mark-1.desktop" "$data/checkers.jpg"
open_run_chooser 1
click_open
sleep 1.5
xdotool key --window "$win" Return
wait_for 10 test -e "$work/markers/marker-0" || fail "the desktop file in the data folder did not run"
[[ ! -e "$work/markers/marker-1" ]] || fail "the wrong entry started"
! grep -q "cannot play sounds" "$work/tilemate.log" || fail "the installed program did not find its media module"
echo "ok: first start seeded the data folder and ran a desktop file from it"

# Second start: a checkers.jpg the user changed stays as it is; a deleted asset comes back.
stop_app
printf 'the user changed this' > "$data/checkers.jpg"
rm "$data/stop.wav"
start_app
sleep 1
[[ "$(cat "$data/checkers.jpg")" == "the user changed this" ]] || fail "the second start overwrote checkers.jpg"
cmp -s "$prefix/share/tilemate/stop.wav" "$data/stop.wav" || fail "the deleted stop.wav did not come back"
[[ -e "$data/Installed.swd" ]] || fail "the user's desktop file went missing"
echo "ok: a second start left the user's files alone"

# A data folder that cannot be made (a file stands where its parent should be): a message, and the program
# still runs.
stop_app
export XDG_DATA_HOME=$work/blocked
printf 'not a folder' > "$XDG_DATA_HOME"
"$prefix/bin/tilemate" > "$work/tilemate.log" 2>&1 &
app=$!
wait_for 20 eval '[[ $(xdotool search --onlyvisible --name "^Tilemate$" 2>/dev/null | wc -l) -ge 2 ]]' ||
  fail "no message about the data folder"
sleep 0.5
xdotool key Return # the box has the focus, as a switch that sends Enter finds it
wait_for 10 eval '[[ $(xdotool search --onlyvisible --name "^Tilemate$" 2>/dev/null | wc -l) -eq 1 ]]' ||
  fail "the message did not close with Enter"
kill -0 "$app" 2>/dev/null || fail "the program ended"
echo "ok: a data folder that cannot be made is reported and the program runs on"
