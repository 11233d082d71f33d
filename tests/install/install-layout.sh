#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out a standard tree whose launcher and metainfo validate.
# Usage: install-layout.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-prefix.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/tilemate \
  share/tilemate/logo.png share/tilemate/checkers.jpg share/tilemate/stop.wav share/tilemate/movement.wav \
  share/tilemate/tilemate.png share/tilemate/user_guide.htm share/tilemate/guide/guide.css \
  share/applications/org.tilemate.Tilemate.desktop share/metainfo/org.tilemate.Tilemate.metainfo.xml \
  share/icons/hicolor/48x48/apps/tilemate.png share/icons/hicolor/256x256/apps/tilemate.png \
  share/man/man1/tilemate.1.gz; do
  [[ -f "$prefix/$f" ]] || fail "$f is not installed"
done
[[ -x "$prefix/bin/tilemate" ]] || fail "bin/tilemate cannot be run"
# Only the assets go to share/tilemate: no executable and no desktop file from a used build folder.
[[ -z "$(find "$prefix/share/tilemate" -name '*.swd' -o -type f -name tilemate)" ]] ||
  fail "share/tilemate holds more than the assets"
# Every picture and style sheet the guide names is installed beside it.
for ref in $(grep -o '\(src\|href\)="guide/[^"]*"' "$prefix/share/tilemate/user_guide.htm" | cut -d'"' -f2 | sort -u); do
  [[ -s "$prefix/share/tilemate/$ref" ]] || fail "the guide names $ref, which is not installed"
done
identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/tilemate.png" | grep -qx 48x48 ||
  fail "the 48 x 48 icon is not 48 x 48"
zcat "$prefix/share/man/man1/tilemate.1.gz" | grep -q '^\.TH TILEMATE 1' || fail "the man page is not a man page"

desktop-file-validate "$prefix/share/applications/org.tilemate.Tilemate.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tilemate.Tilemate.metainfo.xml" ||
  fail "appstreamcli validate"
echo "installed tree is complete and valid"
