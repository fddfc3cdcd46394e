#!/usr/bin/env bash
# Comments name what a step does; a bare step label (a letter, a dot and
# a number, or a letter in brackets) means nothing to a reader of the code.
# The rule labels R, N, S and T with their numbers are the system's own.
#   no_step_labels.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
hits=$(grep -rnE --include='*.cpp' --include='*.h' '//.*(\b[A-H]\.[0-9]|\([A-H]\))' \
  common engine records game autoplayer setup analysis tools tests)
[ -z "$hits" ] && exit 0
echo "step labels in comments:"
echo "$hits"
exit 1
