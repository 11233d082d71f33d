# Sourced by the scripts and tests that drive the real program in a private X server: the end-to-end tests'
# helpers (wait_for, the X session, the window, desktop files; tests/e2e/common.sh), and the session's report and
# end.
# Needs: $work (a scratch folder) and an EXIT trap that calls stop_xsession.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/common.sh" --functions

# Xvfb (1024 x 768) with openbox, so maximised windows keep their size, and a private runtime folder.
start_xsession() { start_session; }

# For a failure's report: whether the X server and the window manager still run, and the ends of their logs.
report_xsession() {
  local name pid
  for name in Xvfb openbox; do
    pid=${xvfb_pid:-}
    [[ $name == openbox ]] && pid=${openbox_pid:-}
    if kill -0 "$pid" 2>/dev/null; then echo "$name is running" >&2; else echo "$name has ended" >&2; fi
  done
  tail -n 20 "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null || true
}

# Kills what start_xsession started, the last first.
stop_xsession() {
  [[ -z "${openbox_pid:-}" ]] || kill "$openbox_pid" 2>/dev/null || true
  [[ -z "${xvfb_pid:-}" ]] || kill "$xvfb_pid" 2>/dev/null || true
}
