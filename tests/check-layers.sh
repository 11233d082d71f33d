#!/bin/sh
# The folders include downwards only: app/ (the main window) above the two modes, run/ and editor/, which
# stand side by side and never include each other; below them pictures/, media/ and host/; at the bottom
# document/ and platform/, which include no widget layer at all. Within a folder, no two files include each
# other (a header and its source count as one file).
# Usage: check-layers.sh SOURCE_DIR
cd "$1" || exit 2
status=0
refuse() { # DIR PATTERN WHY
  if grep -rnE "#include \"($2)/" "$1"; then
    echo "FAIL: $1 $3" >&2
    status=1
  fi
}
refuse run 'app|editor' "includes the main window's folder or the other mode"
refuse editor 'app|run' "includes the main window's folder or the other mode"
for dir in pictures media host; do
  refuse "$dir" 'app|run|editor' 'includes the main window or a mode'
done
for dir in document platform; do
  refuse "$dir" 'app|run|editor|media|host|pictures' 'includes a layer above it'
done

for dir in app run editor pictures media host document platform; do
  for a in $(ls "$dir" | sed -n 's/\.\(h\|cpp\)$//p' | sort -u); do
    for b in $(cat "$dir/$a.h" "$dir/$a.cpp" 2>/dev/null | sed -n "s|^#include \"$dir/\(.*\)\.h\".*|\1|p" | sort -u); do
      [ "$a" = "$b" ] && continue
      if cat "$dir/$b.h" "$dir/$b.cpp" 2>/dev/null | grep -q "^#include \"$dir/$a\.h\""; then
        echo "FAIL: $dir/$a and $dir/$b include each other" >&2
        status=1
      fi
    done
  done
done
exit $status
