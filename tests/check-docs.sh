#!/bin/sh
# What a newcomer reads first keeps up with the tree: every folder of the repository has its row in the README's
# folder table, the README says how to contribute, the man page names what a user's account holds, and the user
# guide's links lead somewhere.
# Usage: check-docs.sh SOURCE_DIR
cd "$1" || exit 2
status=0
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  dirs=$(git ls-files | grep / | cut -d/ -f1 | grep -v '^\.' | sort -u)
else
  dirs=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n' | sort)
fi
for dir in $dirs; do
  if ! grep -q "^| \`$dir/" README.md; then
    echo "FAIL: the README's folder table has no row for $dir/" >&2
    status=1
  fi
done
grep -q '^## Contributing' README.md || { echo "FAIL: the README has no Contributing section" >&2; status=1; }
for word in 'Settings' 'tilemate.conf' 'XDG_CONFIG_HOME' 'XDG_DATA_HOME' 'autostart'; do
  if ! grep -q "$word" packaging/tilemate.1.in; then
    echo "FAIL: the man page does not mention $word" >&2
    status=1
  fi
done
# Every link inside the user guide leads to a place in it.
for anchor in $(grep -o 'href="#[^"]*"' assets/user_guide.htm | cut -d'#' -f2 | tr -d '"' | sort -u); do
  if ! grep -q "id=\"$anchor\"" assets/user_guide.htm; then
    echo "FAIL: the user guide links to #$anchor, which it does not have" >&2
    status=1
  fi
done
exit $status
