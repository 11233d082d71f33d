#!/usr/bin/env bash
# The real program scanning by rows, as a user's settings file asks: a 12-entry desktop in step scanning with 2
# switches, driven with real keys (scan, select, scan, select starts the seventh entry); then timed scanning by
# rows with the timing bar, which grows between two screenshots.
# Usage: rows-and-timing.sh PROGRAM_FOLDER
set -euo pipefail
program=$1

source "$(dirname "$0")/common.sh" rows

cp -r "$program" "$work/prog"
mkdir -p "$work/config/tilemate"
printf '[input]\nscanPattern=rows\n[display]\ntimingBar=true\n' > "$work/config/tilemate/tilemate.conf"
entries=()
for ((i = 0; i < 12; i++)); do
  write_marker_launcher "$work/launchers/entry-$i.desktop" "Entry $i" "$i"
  entries+=("Entry $i" "$work/launchers/entry-$i.desktop" "")
done
# Twelve entries without pictures.
write_desktop_file "$work/prog/steps.swd" "1 36 2 2 10 0 2" "${entries[@]}" # Space scans, blue, silent
write_desktop_file "$work/prog/timed.swd" "2 37 6 2 10 1 2" "${entries[@]}" # a step every 6 s, red, silent

start_session

# On a 1024 x 768 screen twelve tiles stand in three rows of 2572 x 2840 twips, their lefts at 250, 3322, 6394,
# 9466 and 12538 twips and their tops 50, 3590 and 6930 twips down the run screen, which starts at run_top.
lefts=(250 3322 6394 9466 12538)
tops=(50 3590 6930)
tile_left() { echo $(( $(px "${lefts[$(( $1 % 5 ))]}") )); }
tile_top() { echo $(( run_top + $(px "${tops[$(( $1 / 5 ))]}") - $(px 50) )); }
# A point of tile $1 beside its picture, where its back colour shows.
lit() { pixel_is $(( $(tile_left "$1") + 6 )) $(( $(tile_top "$1") + $(px 2840) / 2 )) "$2"; }
# Waits for the run's first tile to light up in colour $1 and sets run_top to the top of the tiles.
wait_run() {
  run_top=""
  for ((t = 0; t < 100; t++)); do
    run_top=$(first_row $(( $(px 250) + 6 )) 200 "$1"); [[ -n "$run_top" ]] && break; sleep 0.1
  done
  [[ -n "$run_top" ]] || fail "the first row did not light up in $1"
}
expect_lit() { # $1: colour; the remaining arguments: tiles that must be lit, then "--", tiles that must not
  local colour=$1; shift
  local wanted=1
  for t in "$@"; do
    if [[ $t == -- ]]; then wanted=0; continue; fi
    if ((wanted)); then lit "$t" "$colour" || return 1; else ! lit "$t" "$colour" || return 1; fi
  done
}

start_tilemate --run steps.swd
wait_run 5959AB
wait_for 10 expect_lit 5959AB 0 1 2 3 4 -- 5 9 10 || fail "the first row is not lit as a whole"
echo "ok: the first row is lit as a whole"
sleep 0.5
xdotool key --window "$win" space
wait_for 10 expect_lit 5959AB 5 6 7 8 9 -- 0 4 10 || fail "Space did not move to the second row"
sleep 0.5
xdotool key --window "$win" Return
wait_for 10 expect_lit 5959AB 5 -- 6 9 0 || fail "Enter did not enter the second row at its first tile"
sleep 0.5
xdotool key --window "$win" space
wait_for 10 expect_lit 5959AB 6 -- 5 7 || fail "Space did not move to the seventh tile"
sleep 0.5
xdotool key --window "$win" Return
expect_only_marker 6 "scan, select, scan, select starts the seventh entry"
wait_for 10 expect_lit 5959AB 5 6 7 8 9 -- 0 || fail "after the start the second row is not lit"
echo "ok: the run goes back to its row"
stop_tilemate

# Timed scanning: the bar lies along the bottom of the lit row; black fills white over the red highlight.
start_tilemate --run timed.swd
wait_run FF0000
bar_y=$(( $(tile_top 0) + $(px 2840) - 13 ))
bar_from=$(tile_left 0)
bar_width=$(( $(tile_left 4) + $(px 2572) - bar_from ))
filled() { convert "$1" -crop "${bar_width}x1+${bar_from}+${bar_y}" -depth 8 txt:- | grep -c '#000000' || true; }
sleep 1
import -window "$win" "$work/bar-1.png"
sleep 2
import -window "$win" "$work/bar-2.png"
first=$(filled "$work/bar-1.png") second=$(filled "$work/bar-2.png")
echo "timing bar: $first black pixels, then $second, along a row about $bar_width pixels wide"
(( first > 4 )) || fail "no timing bar under the first row"
(( second > first + bar_width / 5 )) || fail "the timing bar did not grow: $first, then $second"
expect_lit FF0000 0 4 -- 5 || fail "the first row is not lit while its time runs"
echo "ok: the timing bar grows along the lit row"
echo "rows and the timing bar passed"
