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
  share/tilemate/user_guide.de.htm share/tilemate/user_guide.fr.htm share/tilemate/user_guide.es.htm \
  share/tilemate/translations/tilemate_de.qm share/tilemate/translations/tilemate_fr.qm \
  share/tilemate/translations/tilemate_es.qm \
  share/applications/org.tilemate.Tilemate.desktop share/metainfo/org.tilemate.Tilemate.metainfo.xml \
  share/icons/hicolor/48x48/apps/tilemate.png share/icons/hicolor/256x256/apps/tilemate.png \
  share/icons/hicolor/48x48/mimetypes/application-x-tilemate-desktop.png \
  share/mime/packages/org.tilemate.Tilemate.xml \
  share/man/man1/tilemate.1.gz; do
  [[ -f "$prefix/$f" ]] || fail "$f is not installed"
done
[[ -x "$prefix/bin/tilemate" ]] || fail "bin/tilemate cannot be run"
# Sound, speech and controllers come from a module the program loads after its first window, so that its start
# does not wait for the libraries they need.
[[ -n "$(find "$prefix"/lib* -path '*/tilemate/libtilemate-media.so')" ]] || fail "the media module is not installed"
! readelf -d "$prefix/bin/tilemate" | grep -E 'NEEDED.*(SDL2|espeak-ng|sndfile|pulse)' ||
  fail "bin/tilemate loads the media libraries itself"
# Only the assets go to share/tilemate: no executable and no desktop file from a used build folder.
[[ -z "$(find "$prefix/share/tilemate" -name '*.swd' -o -type f -name tilemate)" ]] ||
  fail "share/tilemate holds more than the assets"
# Every picture and style sheet each language's guide names is installed beside it.
for guide in "$prefix"/share/tilemate/user_guide*.htm; do
  for ref in $(grep -o '\(src\|href\)="guide/[^"]*"' "$guide" | cut -d'"' -f2 | sort -u); do
    [[ -s "$prefix/share/tilemate/$ref" ]] || fail "$(basename "$guide") names $ref, which is not installed"
  done
done
identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/tilemate.png" | grep -qx 48x48 ||
  fail "the 48 x 48 icon is not 48 x 48"
zcat "$prefix/share/man/man1/tilemate.1.gz" | grep -q '^\.TH TILEMATE 1' || fail "the man page is not a man page"

desktop-file-validate "$prefix/share/applications/org.tilemate.Tilemate.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tilemate.Tilemate.metainfo.xml" ||
  fail "appstreamcli validate"

# The desktop files' type: the shared MIME database built from the installed tree knows *.swd in any letter
# case, and the launcher is the application that opens it.
export XDG_DATA_DIRS=$prefix/share XDG_DATA_HOME=$prefix/home XDG_CONFIG_HOME=$prefix/config
export XDG_CURRENT_DESKTOP=GNOME # so xdg-mime asks GIO, which reads the shared MIME database
update-mime-database "$prefix/share/mime" || fail "update-mime-database"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database"
printf ' 1 \r\n' > "$prefix/Games.SWD"
printf ' 1 \r\n' > "$prefix/home.swd"
for f in Games.SWD home.swd; do
  type=$(xdg-mime query filetype "$prefix/$f")
  [[ "$type" == application/x-tilemate-desktop ]] || fail "$f is of type '$type'"
done
default=$(xdg-mime query default application/x-tilemate-desktop)
[[ "$default" == org.tilemate.Tilemate.desktop ]] || fail "desktop files open with '$default'"
grep -qx 'Exec=tilemate --run %f' "$prefix/share/applications/org.tilemate.Tilemate.desktop" ||
  fail "the launcher does not run the file it is given"
echo "installed tree is complete and valid"
