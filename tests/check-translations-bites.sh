#!/usr/bin/env bash
# The translation check fails on a text that is in tr() but not translated, naming it, and passes once it is:
# check-translations.sh over a small tree of one source file and one .ts file.
# Usage: check-translations-bites.sh SOURCE_DIR
set -euo pipefail
src=$1
tree=$(mktemp -d "${TMPDIR:-/tmp}/tilemate-ts-tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tree/scripts" "$tree/app" "$tree/translations"
cp "$src/scripts/update-translations" "$tree/scripts/"
cat > "$tree/app/Sample.cpp" <<'CPP'
#include <QCoreApplication>
QString greeting() { return QCoreApplication::translate("Sample", "Good morning"); }
QString farewell() { return QCoreApplication::translate("Sample", "See you tomorrow"); }
CPP
cat > "$tree/translations/tilemate_de.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Sample</name>
    <message>
        <source>Good morning</source>
        <translation>Guten Morgen</translation>
    </message>
</context>
</TS>
TS

if "$src/tests/check-translations.sh" "$tree" > "$tree/out.log" 2>&1; then
  cat "$tree/out.log"
  fail "a text without a translation passed the check"
fi
cat "$tree/out.log"
grep -q 'tilemate_de.ts lacks the translation of 1 text' "$tree/out.log" || fail "the count is not 1"
grep -q 'Sample: See you tomorrow' "$tree/out.log" || fail "the untranslated text is not named"

# Translated, it passes.
sed -i 's#</context>#    <message>\n        <source>See you tomorrow</source>\n        <translation>Bis morgen</translation>\n    </message>\n</context>#' \
  "$tree/translations/tilemate_de.ts"
"$src/tests/check-translations.sh" "$tree" || fail "the check failed once every text was translated"
echo "the check bites on an untranslated text and passes a translated one"
