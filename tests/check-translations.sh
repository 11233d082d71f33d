#!/usr/bin/env bash
# Every text of the program that goes through tr() has a finished translation in each translations/*.ts. The .ts
# files are first brought up to date with the sources in a scratch copy (scripts/update-translations), so a text
# added to the sources but never to the files counts too; lrelease then counts what is left untranslated.
# Usage: check-translations.sh SOURCE_DIR   (LUPDATE and LRELEASE name Qt's tools)
set -euo pipefail
src=$1
lrelease=${LRELEASE:-lrelease}
work=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT

cp "$src"/translations/tilemate_*.ts "$work"/
"$src/scripts/update-translations" "$work" > "$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log" >&2; exit 2; }
status=0
for ts in "$work"/tilemate_*.ts; do
  counts=$("$lrelease" "$ts" -qm "$work/check.qm" 2>&1) || { echo "$counts" >&2; exit 2; }
  unfinished=$(sed -n 's/.* \([0-9]*\) unfinished).*/\1/p' <<< "$counts")
  untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p' <<< "$counts")
  missing=$((${unfinished:-0} + ${untranslated:-0}))
  if [[ $missing -gt 0 ]]; then
    echo "FAIL: $(basename "$ts") lacks the translation of $missing text(s); run scripts/update-translations and translate:" >&2
    python3 - "$ts" >&2 <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        t = message.find("translation")
        if t.get("type") == "unfinished" or not "".join(t.itertext()).strip():
            if t.get("type") not in ("vanished", "obsolete"):
                print("  %s: %s" % (context.findtext("name"), message.findtext("source")))
PY
    status=1
  else
    echo "$(basename "$ts"): $(grep -o 'Generated.*' <<< "$counts")"
  fi
done
exit $status
