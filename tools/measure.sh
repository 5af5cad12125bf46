#!/usr/bin/env bash
# Takes every figure of docs/performance.md from the programs in build/bin, which ./test leaves there.
# The windows open on a display of their own, drawn by Mesa's software OpenGL, and play to no sound device.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --on-display ]; then
  export LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" tools/measure.sh --on-display
fi

scratch=$(mktemp -d -p build)
trap 'jobs -p | xargs -r kill; wait; rm -rf "$scratch"' EXIT

bench() {
  printf '\n== bench %s (%d s in, load %s)\n' "$*" "$SECONDS" "$(cut -d' ' -f1 /proc/loadavg)"
  build/bin/bench "$@"
}

bench crowd 500
bench crowd 2000
bench crowd 8000
bench battle 500
bench battle 2000
bench draw 500
bench window
bench launch "$scratch/data" >/dev/null
bench launch "$scratch/data"
bench idle

coproc server { exec build/bin/wardkeep-server --port 0 --db "$scratch/accounts.db"; }
read -r _ _ address <&"${server[0]}"
bench server 10000 "$address"

bench memory 50
printf '\nDone in %d s\n' "$SECONDS"
