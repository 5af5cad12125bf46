#!/usr/bin/env bash
# Random play on many seeds, each on a new account and on ones that have won 5, 25 and 50 missions, on a wide, an upright
# and a squarish screen, in English and Russian by turns, several runs at once. Prints a table of what passed, and below
# it, for each run that failed, the command that repeats it and the first line of what it stopped on.
#   tools/monkey.sh FIRST_SEED LAST_SEED [ACTIONS A RUN]
#     JOBS=N                            runs N at a time; as many as there are cores without it
#     PLAYTEST=build/sanitize/bin/playtest   picks another build
#     HOURS=H                           gives a run that long before it counts as hung; 1 without it
set -uo pipefail
if [ $# -lt 2 ]; then
  sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "$0" >&2
  exit 2
fi
export playtest=${PLAYTEST:-$(dirname "$0")/../build/bin/playtest} actions=${3:-5000} hours=${HOURS:-1}
stages=(0 5 25 50)
sizes=(1280x720 720x1280 1024x768)
languages=(en ru)

# One run: a line "won size seed PASS", or "won size seed FAIL<tab>command<tab>first line of the failure".
run() {
  local won=$1 size=$2 seed=$3 lang=$4 script said
  script="monkey $actions\n"
  [ "$won" = 0 ] || script="advance $won\n$script"
  local command="printf '$script' | $playtest --seed $seed --size $size --lang $lang"
  if said=$(printf "$script" | timeout "${hours}h" "$playtest" --seed "$seed" --size "$size" --lang "$lang" 2>&1); then
    printf '%s %s %s PASS\n' "$won" "$size" "$seed"
  else
    [ $? = 124 ] && said="still running after $hours h"
    # A sanitizer opens its report with a rule of '='.
    said=$(grep -v -m1 -E '^(=*|\s*)$' <<<"$said" | cut -c1-300)
    printf '%s %s %s FAIL\t%s --verbose\t%s\n' "$won" "$size" "$seed" "$command" "$said"
  fi
}
export -f run

count=0
for seed in $(seq "$1" "$2"); do
  for won in "${stages[@]}"; do
    for size in "${sizes[@]}"; do
      echo "$won $size $seed ${languages[count++ % ${#languages[@]}]}"
    done
  done
done | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'run "$@"' run | sort -k1,1n -k2,2 -k3,3n | awk -F '\t' -v actions="$actions" '
  { split($1, run, " "); row = run[1] " " run[2]; if (!(row in runs)) rows[++count] = row; runs[row]++ }
  run[4] == "PASS" { passed[row]++ }
  run[4] == "FAIL" { failed[row]++; failures[++failures[0]] = $2 "\n    " $3; status = 1 }
  END {
    printf "%-10s %-9s %5s %7s %7s   (%d actions a run)\n", "won", "size", "runs", "passed", "failed", actions
    for (i = 1; i <= count; i++) {
      split(rows[i], cell, " ")
      printf "%-10s %-9s %5d %7d %7d\n", cell[1], cell[2], runs[rows[i]], passed[rows[i]], failed[rows[i]]
    }
    for (i = 1; i <= failures[0]; i++) print failures[i]
    exit status
  }'
