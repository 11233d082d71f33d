# Sourced by the end-to-end scripts: a scratch folder and the processes started in it, removed on exit;
# fail, which shows the program's log (and a screenshot at $FAILSHOT when set); wait_for; and start_display.
# Usage: source common.sh NAME   (NAME tells the scratch folders apart)
work=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-e2e$1.XXXXXX")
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
# Waits up to $1 seconds for the command in the remaining arguments to succeed.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  for ((t = 0; t < tries; t++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
# An X server at 1024 x 768 with a window manager, as a user's session has; exports DISPLAY.
start_display() {
  exec 5> >(read -r n; echo "$n" > "$work/display")
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display")
  openbox > "$work/openbox.log" 2>&1 &
  pids+=($!)
  sleep 0.5
}
