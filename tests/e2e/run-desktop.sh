#!/usr/bin/env bash
# The real program in a real X server: "Run a Desktop File", "Open", then each of the four scan types driven
# with keys, clicks and waiting; each time exactly the expected launcher must write its marker.
# Usage: run-desktop.sh PROGRAM_FOLDER SCREENSHOT_PNG
set -euo pipefail
program=$1
screenshot=$2

FAILSHOT="${screenshot%.png}-failure.png"
source "$(dirname "$0")/common.sh" ''

# --- the program folder, launchers that leave markers, pictures, and one desktop per scan type ---
cp -r "$program" "$work/prog"
mkdir -p "$work/pictures"
names=(Paint Music Story)
colours=('\xd0\x40\x40' '\x40\x90\xd0' '\x40\xb0\x50')
entries=()
for i in 0 1 2; do
  write_marker_launcher "$work/launchers/${names[i]}.desktop" "${names[i]}" "$i"
  entries+=("${names[i]}" "$work/launchers/${names[i]}.desktop" "$work/pictures/${names[i]}.ppm")
  # A 160 x 120 picture: the entry's colour with a white band, written as a binary PPM.
  {
    printf 'P6\n160 120\n255\n'
    row=$(for ((x = 0; x < 160; x++)); do printf '%s' "${colours[i]}"; done)
    band=$(for ((x = 0; x < 160; x++)); do printf '\xff\xff\xff'; done)
    for ((y = 0; y < 120; y++)); do
      if ((y >= 50 && y < 70)); then printf "$band"; else printf "$row"; fi
    done
  } > "$work/pictures/${names[i]}.ppm"
done

write_desktop_file "$work/prog/1-two-switches.swd" "1 36 2 2 14 0 2" "${entries[@]}" # Space scans
write_desktop_file "$work/prog/2-timed.swd" "2 37 2 2 14 1 2" "${entries[@]}"
write_desktop_file "$work/prog/3-one-switch.swd" "3 37 2 3 14 3 2" "${entries[@]}"
write_desktop_file "$work/prog/4-direct.swd" "4 37 2 2 14 2 1" "${entries[@]}"

# --- X server, window manager, program ---
start_session
start_tilemate

choose() { # $1: position of the desktop file in the chooser's list (0 = first)
  # File -> "Run a Desktop File": the first item shown in run and banner mode.
  open_run_chooser 1
  for ((d = 0; d < $1; d++)); do xdotool key --window "$win" Down; done
  click_open
}

tile_centre() { local lefts=(250 5370 10490); echo $(( $(px "${lefts[$1]}") + $(px 4620) / 2 )) $(tile_y); }
wait_highlight() { wait_for 15 pixel_is "$(tile_x "$1")" "$(tile_y)" "$2" || fail "tile $1 did not turn $2"; }

# Step scanning with 2 switches: Space scans twice, then a click on the background starts the third entry.
choose 0
wait_highlight 0 5959AB
sleep 0.5
xdotool key --window "$win" space
sleep 0.4
xdotool key --window "$win" space
wait_highlight 2 5959AB
import -window root "$screenshot"
sleep 0.5 # inputs closer than 0.25 s to the last one are dropped
xdotool mousemove --window "$win" 500 $(( client_top + 60 )) click 1
expect_only_marker 2 "two switches: Space, Space, click"
# A quick double click is two clicks: X sends its second press as a double click, and it launches again.
sleep 0.5
xdotool mousemove --window "$win" 500 $(( client_top + 60 )) click --repeat 2 --delay 300 1
wait_for 10 eval '[[ "$(wc -l < "$work/markers/marker-2" 2>/dev/null)" -eq 2 ]]' ||
  fail "two switches: a double click 300 ms apart did not launch twice"
sleep 1
[[ "$(wc -l < "$work/markers/marker-2")" -eq 2 ]] || fail "two switches: a double click launched more than twice"
rm -f "$work/markers"/*
echo "ok: two switches: a quick double click launches twice"

# Timed scanning at 2 s: wait until the second tile is highlighted, then any key starts it.
choose 1
wait_highlight 1 FF0000
sleep 0.4 # past the 0.25 s input filter, well before the next 2 s step
xdotool key --window "$win" x
expect_only_marker 1 "timed: key on the second tile"
# The continue panel waits; a key dismisses it without starting anything.
panel_x=$(( $(px 6180) + 8 )) panel_y=$(( client_top + $(px 5760) ))
pixel_is "$panel_x" "$panel_y" C000C0 || fail "timed: the continue panel is not shown"
xdotool key --window "$win" x
wait_for 5 eval '! pixel_is "$panel_x" "$panel_y" C000C0' || fail "timed: the continue panel stayed"
sleep 2.5
[[ -z "$(ls "$work/markers")" ]] || fail "timed: dismissing the continue panel started an entry"
# A key held for 2 s auto-repeats in the X server; it is one press: one launch, and the panel stays up.
wait_highlight 1 FF0000
sleep 0.4
xdotool keydown --window "$win" x
sleep 2
xdotool keyup --window "$win" x
wait_for 10 test -e "$work/markers/marker-1" || fail "timed: a held key did not start the entry"
sleep 1.5
[[ "$(wc -l < "$work/markers/marker-1")" -eq 1 ]] ||
  fail "timed: a key held for 2 s launched $(wc -l < "$work/markers/marker-1") times"
pixel_is "$panel_x" "$panel_y" C000C0 || fail "timed: a held key's repeats dismissed the continue panel"
xdotool key --window "$win" x
wait_for 5 eval '! pixel_is "$panel_x" "$panel_y" C000C0' || fail "timed: the continue panel stayed after a held key"
rm -f "$work/markers"/*
echo "ok: timed: a key held for 2 s launches once"

# Step scanning with 1 switch: one press moves to the second tile; waiting 3 s starts it.
choose 2
wait_highlight 0 00C800
sleep 0.5
xdotool key --window "$win" Return
wait_highlight 1 00C800
expect_only_marker 1 "one switch: press, then wait"

# Direct selection: a click on the third tile starts it; keys do nothing.
choose 3
sleep 1
xdotool key --window "$win" Return
read -r cx cy < <(tile_centre 2)
xdotool mousemove --window "$win" "$cx" "$cy" click 1
expect_only_marker 2 "direct: click on the third tile"
echo "all scan types passed"
