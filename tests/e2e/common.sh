# Sourced by the end-to-end scripts: a scratch folder and the processes started in it, removed on exit;
# fail, which shows the program's log (and a screenshot at $FAILSHOT when set); wait_for; start_display; and the
# helpers that start the program and find, read and click things in its window.
# Usage: source common.sh NAME   (NAME tells the scratch folders apart)
work=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-e2e$1.XXXXXX")
# The thumbnails the program keeps of the pictures it shows stay in the scratch folder too.
export XDG_CACHE_HOME=$work/cache
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -n "${DISPLAY:-}" && -n "${FAILSHOT:-}" ]] && import -window root "$FAILSHOT" 2>/dev/null || true
  cat "$work/tilemate.log" >&2 2>/dev/null || true
  exit 1
}
# Waits up to $1 seconds for the command in the remaining arguments to succeed. The command runs afresh on every
# try: give it a function (or eval a quoted string), never "$(...)", which is expanded once before the wait.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  for ((t = 0; t < tries; t++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
# An X server at 1024 x 768 (or the size $1, as WIDTHxHEIGHT) with a window manager, as a user's session has;
# exports DISPLAY.
# The server never resets as its last client leaves: a program started just then could find no display.
start_display() {
  exec 5> >(read -r n; echo "$n" > "$work/display")
  Xvfb -displayfd 5 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
  openbox > "$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 0.5
}

# Writes the desktop file $1: step scanning with 2 switches, Space scans, blue highlight, silent; three entries
# without pictures, Paint, Music and Story, whose launchers in $work/launchers run `true`.
write_three_entries() {
  mkdir -p "$work/launchers"
  {
    for s in 1 36 2 2 14 0 2; do printf ' %s \r\n' "$s"; done
    for name in Paint Music Story; do
      printf '[Desktop Entry]\nType=Application\nName=%s\nExec=true\n' "$name" > "$work/launchers/$name.desktop"
      printf '%s\r\n\r\n%s\r\n\r\n\r\n' "$name" "$work/launchers/$name.desktop"
    done
  } > "$1"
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
# entry $2 alone to start. $3: what the tile is called, for the messages.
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
  wait_for 10 test -e "$work/markers/marker-$2" || fail "the $3 entry did not start"
  sleep 1
  [[ "$(ls "$work/markers")" == "marker-$2" ]] || fail "other entries started: $(ls "$work/markers")"
}
