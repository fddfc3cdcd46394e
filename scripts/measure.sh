#!/usr/bin/env bash
# A measurement on many deals with GNU parallel: every seed's sessions cut
# into slices, each slice one `cvtool measure` process, here or on other
# machines; the slices' lines gathered into one run file.
#
#   scripts/measure.sh OUT SESSIONS SEED... [-- MEASURE-OPTIONS...]
#
# plays SESSIONS sessions of 32 deals from each SEED (seed S deals the
# sessions of seeds S, S+1, ...) and writes every deal's line to OUT.
# MEASURE-OPTIONS go to every process (--level 4, --plain-dd, --expert
# KEY=V ...). Then compare two runs deal by deal:
#
#   cvtool measure --table A.txt B.txt
#
# Settings from the environment:
#   MB_JOBS      processes at once on each machine (default 3)
#   MB_THREADS   solver threads a process (default 2)
#   MB_SLICES    slices a seed is cut into (default 4 x MB_JOBS)
#   MB_NICE      niceness (default 10)
#   MB_SSH       machines for parallel's --sshlogin, e.g. ":,8/alice@host2"
#                (":" is this machine); cvtool must be at the same path on
#                each, or name it with CVTOOL
#   CVTOOL       the cvtool to run (default build/dist/bin/cvtool beside
#                this script)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if (($# < 3)); then
  sed -n '2,/^set -e/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
command -v parallel >/dev/null || { echo "measure.sh: needs GNU parallel (apt-get install parallel)" >&2; exit 2; }
out=$1 sessions=$2
shift 2
seeds=()
while (($#)) && [ "$1" != "--" ]; do seeds+=("$1"); shift; done
(($#)) && shift
jobs=${MB_JOBS:-3}
threads=${MB_THREADS:-2}
slices=${MB_SLICES:-$((4 * jobs))}
niceness=${MB_NICE:-10}
cvtool=${CVTOOL:-$here/build/dist/bin/cvtool}
ssh=()
[ -n "${MB_SSH:-}" ] && ssh=(--sshlogin "$MB_SSH")
parallel --halt now,fail=1 -j "$jobs" "${ssh[@]}" \
  nice -n "$niceness" "$cvtool" measure --seed {1} --sessions "$sessions" \
  --shard {2}/"$slices" --threads "$threads" "$@" \
  ::: "${seeds[@]}" ::: $(seq 1 "$slices") >"$out.part"
mv "$out.part" "$out"
"$cvtool" measure --table "$out"
