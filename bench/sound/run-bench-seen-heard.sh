#!/bin/bash
# Runs bench-seen-heard in an X server of its own (1024 x 768, with a window manager) and with a sound server of
# its own: PulseAudio, its one sink a null sink whose monitor the benchmark records, suspending the sink when
# nothing plays as a desktop's sound server does.
# Usage: (from the build folder) ../bench/sound/run-bench-seen-heard.sh [presses [TILEMATE]]  (another build of the
# program, for a before and after)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(pwd)
source "$here/../../tests/e2e/common.sh" bench-seen-heard
start_display
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
export LANG=C.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=xcb
unset SDL_AUDIODRIVER
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
  -L "module-null-sink sink_name=bench rate=44100" -L module-native-protocol-unix \
  -L "module-suspend-on-idle" > "$work/pulse.log" 2>&1 &
pulse=$!
pids+=($pulse)
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
wait_for 10 test -S "$XDG_RUNTIME_DIR/pulse/native" || fail "the sound server did not start"
pactl set-default-sink bench
dbus-run-session -- "$build/bench/sound/bench-seen-heard" "${2:-$build/tilemate/tilemate}" "$build/bench/sound/bench-floor" \
  "$pulse" "${1:-60}"
