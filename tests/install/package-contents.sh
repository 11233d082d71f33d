#!/usr/bin/env bash
# The Debian package as `make package` builds it: a maintainer who can be written to, the copyright file where
# Debian looks for it, and the metainfo with a homepage and screenshots.
# Usage: package-contents.sh BUILD_FOLDER
set -euo pipefail
build=$1
out=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-package.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$out" > "$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$out"/tilemate_*.deb)
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\.[a-z]+\>$ ]] || fail "the maintainer is not a name and address: $maintainer"
[[ "$maintainer" != *@localhost* ]] || fail "the maintainer's address is @localhost: $maintainer"
[[ -n "$(dpkg-deb -f "$deb" Homepage)" ]] || fail "the package names no homepage"

mkdir "$out/tree"
dpkg-deb -x "$deb" "$out/tree"
copyright=$out/tree/usr/share/doc/tilemate/copyright
[[ -f "$copyright" ]] || fail "no /usr/share/doc/tilemate/copyright: $(cd "$out/tree" && find usr/share/doc)"
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file names no licence"
[[ ! -e "$out/tree/usr/share/doc/Tilemate" ]] || fail "a second documentation folder in upper case"

metainfo=$out/tree/usr/share/metainfo/org.tilemate.Tilemate.metainfo.xml
grep -q '<url type="homepage">https://' "$metainfo" || fail "the metainfo names no homepage"
[[ $(grep -c '<image>https://' "$metainfo") -ge 1 ]] || fail "the metainfo shows no screenshot"
appstreamcli validate --no-net "$metainfo" > /dev/null || fail "appstreamcli validate"
# Each screenshot is one of the guide's pictures, which the package ships.
for image in $(grep -o '<image>[^<]*' "$metainfo" | sed 's#.*/guide/#guide/#'); do
  [[ -s "$out/tree/usr/share/tilemate/$image" ]] || fail "the screenshot $image is not a picture of the guide"
done
echo "the package's maintainer, copyright file and metainfo are in order"
