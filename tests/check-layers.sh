#!/bin/sh
# The layers include downwards only: no mode, window or helper below the main window includes app/, and
# document/ and platform/ include no widget layer at all.
# Usage: check-layers.sh SOURCE_DIR
cd "$1" || exit 2
status=0
for dir in run editor media host pictures; do
  if grep -rn '#include "app/' "$dir"; then
    echo "FAIL: $dir includes the main window's folder" >&2
    status=1
  fi
done
for dir in document platform; do
  if grep -rnE '#include "(app|run|editor|media|host)/' "$dir"; then
    echo "FAIL: $dir includes a layer above it" >&2
    status=1
  fi
done
if grep -rnE '#include "(app|run|editor|media|host)/' pictures; then
  echo "FAIL: pictures/ includes a mode or a layer above it" >&2
  status=1
fi
exit $status
