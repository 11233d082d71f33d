# Sourced by the end-to-end scripts: a scratch folder and the processes started in it, removed on exit;
# fail, which shows the program's log (and a screenshot at $FAILSHOT when set); and wait_for.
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
