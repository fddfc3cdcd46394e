#!/usr/bin/env bash
# Time from starting cvmini to its Welcome dialog being on the screen, in a
# virtual display. Needs xvfb and xdotool. Usage: bench/welcome_time.sh [DIST] [RUNS]
set -euo pipefail
dist=${1:-build/dist}
runs=${2:-5}
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  dist=$1 runs=$2
  for i in $(seq "$runs"); do
    t0=$(date +%s%N)
    "$dist/bin/cvmini" >/dev/null 2>&1 & pid=$!
    # A tight poll: the --sync option of xdotool looks only every half second.
    until xdotool search --onlyvisible --name "^Welcome$" >/dev/null 2>&1; do :; done
    t1=$(date +%s%N)
    echo "welcome shown after $(( (t1 - t0) / 1000000 )) ms"
    kill "$pid"; wait "$pid" 2>/dev/null || true
  done' _ "$dist" "$runs"
