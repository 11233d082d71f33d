# Sourced by the scripts and tests that drive the real program in a private X server.
# Needs: $work (a scratch folder) and an EXIT trap that calls stop_xsession.
xsession_pids=()

# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  for ((t = 0; t < tries; t++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Starts Xvfb (1024 x 768) with openbox, so maximised windows keep their size, and a private runtime folder.
# The server never resets as its last client leaves: a program started just then could find no display.
start_xsession() {
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  exec 5> >(read -r n; echo "$n" > "$work/display")
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
  xsession_pids+=($!)
  wait_for 10 test -s "$work/display" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(cat "$work/display")
  openbox > "$work/openbox.log" 2>&1 &
  xsession_pids+=($!)
  sleep 0.5
  export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
  export DBUS_SESSION_BUS_ADDRESS=disabled:
}

# For a failure's report: whether the X server and the window manager still run, and the ends of their logs.
report_xsession() {
  local names=(Xvfb openbox)
  for ((i = 0; i < ${#xsession_pids[@]}; i++)); do
    if kill -0 "${xsession_pids[i]}" 2>/dev/null; then echo "${names[i]} is running" >&2
    else echo "${names[i]} has ended" >&2; fi
  done
  tail -n 20 "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null || true
}

# Kills what start_xsession started, the last first.
stop_xsession() {
  for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do kill "${xsession_pids[i]}" 2>/dev/null || true; done
}

# The window id of the program's main window, waiting up to 20 s for it.
tilemate_window() {
  timeout 20 xdotool search --sync --onlyvisible --name '^Tilemate$' | head -n1
}

# The colour of one pixel of window $1 at $2, $3, as RRGGBB.
window_pixel() {
  import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr -d '#'
}

# File -> "Run a Desktop File" in window $1, then waits for the navy chooser; prints where the client area
# starts below the menu bar.
open_run_chooser() {
  xdotool mousemove --window "$1" 15 10 click 1
  sleep 0.4
  xdotool key --window "$1" Down Return
  local found=""
  for ((t = 0; t < 150; t++)); do
    found=$(import -window "$1" -crop 1x80+3+0 -depth 8 txt:- 2>/dev/null | grep -m1 '#000080' |
      cut -d, -f2 | cut -d: -f1)
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  [[ -n "$found" ]] && echo "$found"
}

# Writes a desktop file: $1 the file, $2 the seven settings (one word each), then triples of
# name, launcher and picture.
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
