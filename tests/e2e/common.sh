# Sourced by the end-to-end scripts: a scratch folder and the processes started in it, removed on exit;
# fail, which shows the program's log (and saves the screen at $FAILSHOT when the script or whoever runs it
# sets that); wait_for; the X session; and the helpers that start the program and find, read and click things in
# its windows.
# Usage: source common.sh NAME   (NAME tells the scratch folders apart)
#        source common.sh --functions   (the helpers alone: the caller keeps its own $work and clean-up, as
#                                        scripts/xsession.sh does)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
fail() {
  echo "FAIL: $*" >&2
  [[ -n "${DISPLAY:-}" && -n "${FAILSHOT:-}" ]] && import -window root "$FAILSHOT" 2>/dev/null || true
  cat "$work/tilemate.log" >&2 2>/dev/null || true
  exit 1
}
if [[ "${1:-}" != --functions ]]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-e2e$1.XXXXXX")
  # The user's settings and the thumbnails the program keeps of the pictures it shows stay in the scratch folder.
  export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
  trap cleanup EXIT
fi
# Waits up to $1 seconds for the command in the remaining arguments to succeed. The command runs afresh on every
# try: give it a function (or eval a quoted string), never "$(...)", which is expanded once before the wait.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  for ((t = 0; t < tries; t++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

# --- the X session ---
# An X server at 1024 x 768 (or the size $1, as WIDTHxHEIGHT) with a window manager, as a user's session has;
# exports DISPLAY. $xvfb_pid and $openbox_pid are theirs.
# The server never resets as its last client leaves: a program started just then could find no display.
start_display() {
  exec 5> >(read -r n; echo "$n" > "$work/display")
  Xvfb -displayfd 5 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=($xvfb_pid)
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
  openbox > "$work/openbox.log" 2>&1 &
  openbox_pid=$!
  pids+=($openbox_pid)
  # A window mapped before the window manager runs gets no frame and keeps the size it asked for.
  wait_for 10 window_manager_runs || fail "the window manager did not start"
}
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# start_display, and what the program needs around it: a private runtime folder, the X platform, silent sound,
# and no session bus, unless the script runs on one of its own ($TILEMATE_OWN_BUS).
start_session() {
  start_display "$@"
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
  [[ -n "${TILEMATE_OWN_BUS:-}" ]] || export DBUS_SESSION_BUS_ADDRESS=disabled:
}
# Whether a window whose title matches the extended regular expression $1 is on the screen.
window_shown() { xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }

# --- desktop files and launchers ---
# Writes the launcher $1 (a .desktop file) called $2 that runs the command $3; further arguments are more lines
# of it.
write_launcher() {
  local file=$1 name=$2 command=$3; shift 3
  mkdir -p "$(dirname "$file")"
  {
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s\n' "$name" "$command"
    for line in "$@"; do printf '%s\n' "$line"; done
  } > "$file"
}
# Writes the launcher $1 called $2 whose program adds a line to $work/markers/marker-$3 each time it starts;
# further arguments are more lines of it.
write_marker_launcher() {
  local file=$1 name=$2 marker=$3; shift 3
  mkdir -p "$work/markers" "$work/bin"
  printf '#!/bin/sh\necho launched >> "%s/marker-%s"\n' "$work/markers" "$marker" > "$work/bin/mark-$marker.sh"
  chmod +x "$work/bin/mark-$marker.sh"
  write_launcher "$file" "$name" "$work/bin/mark-$marker.sh" "$@"
}
# Writes a desktop file: $1 the file, $2 the seven settings (scan type, scan key row, rate, delay, caption size,
# colour, speech mode; one word each), then triples of name, launcher and picture.
write_desktop_file() {
  local file=$1 settings=$2; shift 2
  {
    for s in $settings; do printf ' %s \r\n' "$s"; done
    while (($# >= 3)); do
      printf '%s\r\n\r\n%s\r\n%s\r\n\r\n' "$1" "$2" "$3"
      shift 3
    done
  } > "$file"
}
# Writes the desktop file $1: step scanning with 2 switches, Space scans, blue highlight, silent; three entries
# without pictures, Paint, Music and Story, whose launchers in $work/launchers run `true`.
write_three_entries() {
  local entries=()
  for name in Paint Music Story; do
    write_launcher "$work/launchers/$name.desktop" "$name" true
    entries+=("$name" "$work/launchers/$name.desktop" "")
  done
  write_desktop_file "$1" "1 36 2 2 14 0 2" "${entries[@]}"
}
# Waits for marker $1 and no other to be written, and clears the markers for what follows. $2: what was done.
expect_only_marker() {
  wait_for 10 test -e "$work/markers/marker-$1" || fail "$2: marker-$1 was not written"
  # Time for a second launch, which must not come.
  sleep 1
  local found
  found=$(ls "$work/markers")
  [[ "$found" == "marker-$1" ]] || fail "$2: expected only marker-$1, found: $found"
  rm -f "$work/markers"/*
  echo "ok: $2"
}

# --- the program and its window; the helpers below work on $win ---
# Starts the program with the given arguments ($tilemate is its process) and waits for its window.
start_tilemate() {
  "$work/prog/tilemate" "$@" > "$work/tilemate.log" 2>&1 &
  tilemate=$!
  pids+=($tilemate)
  find_window
}
find_window() { # $1: what is being tried, for the message
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tilemate$' | head -n1) ||
    fail "${1:-start}: no Tilemate window"
  [[ -n "$win" ]] || fail "${1:-start}: no Tilemate window"
}
# Ends the program $1 (by default $tilemate) and waits for its window to leave the screen, so that the next start
# finds its own window. $2: what is being tried, for the message.
stop_tilemate() {
  local pid=${1:-$tilemate}
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  wait_for 10 window_gone '^Tilemate$' || fail "${2:+$2: }the window stayed after the program ended"
}
# The window's size with the window manager's frame, as "WIDTH HEIGHT".
outer_size() {
  local fl fr ft fb
  eval "$(xdotool getwindowgeometry --shell "$win")"
  read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((WIDTH + fl + fr)) $((HEIGHT + ft + fb))"
}
# Whether the program's window is the one in front, with the keyboard.
window_active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$win" ]]; }
# Twips to pixels, to nearest.
px() { echo $(( ($1 * 2 + 15) / 30 )); }
# The colour of one pixel of the window, as RRGGBB; empty when it cannot be read.
pixel() {
  import -window "$win" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#' || true
}
pixel_is() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }
# The first row of column $1 (rows 0 to $2) whose colour is $3; empty when none.
first_row() {
  import -window "$win" -crop "1x$2+$1+0" -depth 8 txt:- 2>/dev/null | grep -m1 "#$3" | cut -d, -f2 |
    cut -d: -f1 || true
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
typed() { xdotool key ctrl+a; xdotool type --delay 20 "$1"; sleep 0.3; }
menu_file() { # $1: how many visible items down the File menu
  click 15 10
  for ((d = 0; d < $1; d++)); do xdotool key Down; done
  xdotool key Return
  sleep 0.5
}
# Settings -> Switch and Display Settings: Alt opens the menu bar, whose Settings menu has no mnemonic and is
# reached with the arrow keys (File, Speech, Settings). Waits for the window and sets $settings to it.
open_settings() {
  # Alt reaches the menu bar only in the window that has the keyboard.
  wait_for 5 window_active || fail "the window is not in front to take Alt"
  xdotool key --window "$win" alt
  sleep 0.3
  xdotool key --window "$win" Right Right Down
  wait_for 5 menu_shown || fail "the Settings menu did not open"
  xdotool key --window "$win" Return
  wait_for 10 window_shown '^Switch and Display Settings$' || fail "the settings window did not open"
  settings=$(xdotool search --onlyvisible --name '^Switch and Display Settings$' | head -n1)
}
# Whether a menu has dropped down from a menu bar: a window of its own, of that type.
menu_shown() {
  local w
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && return 0
  done
  return 1
}
# File -> "Run a Desktop File", $1 items down the File menu. Waits for the chooser (navy) and sets client_top,
# where the window's inside starts below the menu bar.
open_run_chooser() {
  menu_file "$1"
  client_top=""
  for ((t = 0; t < 50; t++)); do client_top=$(first_row 3 80 000080); [[ -n "$client_top" ]] && break; sleep 0.1; done
  [[ -n "$client_top" ]] || fail "the run chooser did not appear"
}
# The chooser's "Open" stands at 1020, 2775 twips.
click_open() { click $(( $(px 1020) + 40 )) $(( client_top + $(px 2775) + 15 )); }

# --- the editor: its panel starts 105 twips right of the client area's left edge ---
# File -> "Create / Delete / Modify a Desktop File", $1 items down the File menu. Waits for the editor and sets
# client_top from its bullseye's cyan box, which stands 945 + 270 twips below the client area's top.
enter_editor() {
  menu_file "$1"
  client_top=""
  local found
  for ((t = 0; t < 50; t++)); do
    found=$(first_row $(( $(px 105) + $(px 60) + $(px 4185) + 6 )) 160 00FFFF)
    [[ -n "$found" ]] && { client_top=$(( found - $(px 945) - $(px 270) )); break; }
    sleep 0.1
  done
  [[ -n "$client_top" ]] || fail "the editor did not appear"
}
editor_click() { click $(( $(px 105) + $1 )) $(( client_top + $2 )); } # a point of the editor panel
# The Save panel stands at 810, 2295 twips in the editor panel.
click_save() { editor_click $(( $(px 810) + $(px 1080) + 57 )) $(( $(px 2295) + $(px 1785) + 15 )); }
click_save_cancel() { editor_click $(( $(px 810) + $(px 1095) + 50 )) $(( $(px 2295) + $(px 2340) + 15 )); }
# File -> "Save a Desktop File" (the second item in the editor), the name $1 typed into its box, "Save"; waits
# for $work/prog/$1.swd.
save_as() {
  menu_file 2
  editor_click $(( $(px 810) + $(px 660) + 80 )) $(( $(px 2295) + $(px 1125) + 10 ))
  typed "$1"
  click_save
  wait_for 10 test -f "$work/prog/$1.swd" || fail "$1.swd was not saved"
}

# --- the run screen on a 1024 x 768 screen: its tiles are 4760 twips high from 3380 down; with three entries they
# are 4620 twips wide at 250, 5370 and 10490 ---
tile_x() { local lefts=(250 5370 10490); echo $(( $(px "${lefts[$1]}") + 20 )); }
tile_y() { echo $(( client_top + $(px 3380) + $(px 4760) / 2 )); }
# Waits for the first tile to be highlighted, failing if the run chooser shows meanwhile, and sets tile_row to
# a row through the middle of the tiles. $1: what is being tried, for the messages.
wait_first_tile_without_chooser() {
  local top="" column
  for ((t = 0; t < 100; t++)); do
    column=$(import -window "$win" -crop "1x400+$(tile_x 0)+0" -depth 8 txt:- 2>/dev/null || true)
    grep -q '#000080' <<< "$column" && fail "$1: the run chooser showed"
    top=$(grep -m1 '#5959AB' <<< "$column" | cut -d, -f2 | cut -d: -f1 || true)
    [[ -n "$top" ]] && break
    sleep 0.1
  done
  [[ -n "$top" ]] || fail "$1: the first tile was not highlighted"
  tile_row=$(( top + $(px 4760) / 2 ))
}
# Finds the tile whose picture is colour $1 (every eighth pixel is enough, and quick), touches it, and expects
# marker $2 alone to be written. $3: what the tile is called, for the messages.
touch_tile_of_colour() {
  local found=""
  for ((t = 0; t < 50; t++)); do
    sleep 0.2
    found=$(import -window "$win" png:- 2>/dev/null | convert - -sample 12.5% -depth 8 txt:- |
      grep -m1 "#$1" | cut -d: -f1) || true
    [[ -n "$found" ]] && break
  done
  [[ -n "$found" ]] || fail "the $3 tile did not appear"
  sleep 0.5
  click $(( ${found%,*} * 8 + 12 )) $(( ${found#*,} * 8 + 12 ))
  expect_only_marker "$2" "touching the $3 tile started its entry alone"
}
