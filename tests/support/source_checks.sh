#!/usr/bin/env bash
# Checks over the source tree.
#   source_checks.sh SOURCE_DIR labels   comments name what a step does; a
#       bare step label (a letter, a dot and a number, a letter in
#       brackets, or a comment that opens with a letter and a full stop,
#       or with a letter, a number and a full stop or colon) means nothing
#       to a reader of the code. The rule labels R, N, S and T with their
#       numbers are the system's own.
#   source_checks.sh SOURCE_DIR leftovers   no patch leftovers (*.orig,
#       *.rej) are committed.
set -uo pipefail
cd "$1" || exit 2
case $2 in
labels)
  hits=$(grep -rnE --include='*.cpp' --include='*.h' \
    '//.*(\b[A-H]\.[0-9]|\([A-H]\))|//\s*[A-H]([0-9]+(\.[0-9]+)*[.:]|\.)(\s|$)' \
    common engine records game autoplayer setup analysis tools tests)
  what="step labels in comments" ;;
leftovers)
  # Only a git checkout knows what is committed.
  git rev-parse --git-dir >/dev/null 2>&1 || exit 0
  hits=$(git ls-files '*.orig' '*.rej')
  what="patch leftovers committed" ;;
*) echo "usage: source_checks.sh SOURCE_DIR labels|leftovers"; exit 2 ;;
esac
[ -z "$hits" ] && exit 0
echo "$what:"
echo "$hits"
exit 1
