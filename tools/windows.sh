#!/usr/bin/env bash
# Quick taps of windows, the book and the shade, and Escapes, in the main menu, on a wide, an upright and a squarish
# screen. A sequence opens the shop, the gallery, the daily reward or the profile's book, waits 0.1 or 1 s, and then
# makes three moves with one same gap after each, of 0 to 0.8 s: Escape, the profile's book, the gallery, or a tap on
# the shade. Every such sequence is played. After each, three presses of Escape must close whatever is open, and the
# Fight button must answer. Prints a table of what passed, and below it, for the first 20 sequences that failed, the
# command that repeats each and the first line of what it stopped on.
#   tools/windows.sh [GAPS]
#     GAPS                                   the gaps to try, "0 0.05 0.1 0.2 0.3 0.5 0.8" without it
#     JOBS=N                                 runs N at a time; as many as there are cores without it
#     PLAYTEST=build/sanitize/bin/playtest   picks another build
set -uo pipefail
if [ "${1:-}" = --help ]; then
  sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "$0" >&2
  exit 2
fi
export playtest=${PLAYTEST:-$(dirname "$0")/../build/bin/playtest} gaps=${1:-0 0.05 0.1 0.2 0.3 0.5 0.8}
sizes=(1280x720 720x1280 1024x768)
openers=(Shop Gallery DailyReward Profile)
# A player back for a sixth mission, past the daily reward.
export start='advance 5\ntap Play\nwait 6\ntap Close\nwait 2\n'
export check='wait 1\nkey escape\nwait 1\nkey escape\nwait 1\nkey escape\nwait 1\ntap Fight\nuntil BackButton 3\n'
# Back from the chapter that Fight opened, for the next sequence.
export back='tap BackButton\nwait 1.5\n'

# The centres of the buttons that open windows, as "name x y" lines.
probe() {
  local data
  data=$(mktemp -d)
  printf "${start}tree\n" | "$playtest" --seed 1 --size "$1" --data "$data" 2>/dev/null | awk '
    match($0, /^ *(Shop|DailyReward|Profile|Gallery)Button\* \[/) {
      name = $1; sub(/Button\*$/, "", name); split(substr($0, RLENGTH + 1), r, /[ x\]]/)
      print name, int(r[1] + r[3] / 2), int(r[2] + r[4] / 2)
    }'
  rm -rf "$data"
}

# Every sequence that begins with that opener and wait, one a line, as playtest commands joined by "\n". Taps go to
# pixels and not to names, so that a button under a window is tapped as a player would tap it: what lies over it takes
# the tap.
sequences() {
  local size=$1 buttons=$2 opener=$3 first=$4
  awk -v buttons="$buttons" -v opener="$opener" -v first="$first" -v gaps="$gaps" \
    -v width="${size%x*}" -v height="${size#*x}" 'BEGIN {
    n = split(buttons, line, ";")
    for (i = 1; i <= n; i++) { split(line[i], part, " "); at[part[1]] = "tap " part[2] " " part[3] }
    moves[1] = "key escape"; moves[2] = at["Profile"]; moves[3] = at["Gallery"]
    # The shade, below the middle of the windows; over the sea when nothing is open.
    moves[4] = "tap " int(width / 2) " " (height - 12)
    g = split(gaps, gap, " ")
    for (k = 1; k <= g; k++)
      for (a = 1; a <= 4; a++) for (b = 1; b <= 4; b++) for (c = 1; c <= 4; c++)
        printf "%s\\nwait %s\\n%s\\nwait %s\\n%s\\nwait %s\\n%s\\nwait %s\\n\n", at[opener], first,
          moves[a], gap[k], moves[b], gap[k], moves[c], gap[k]
  }'
}

# Plays the sequences of one opener on one screen in as few runs as it can, one after another, and starts again after
# the one that failed. Prints "size opener PASS" for each, or "size opener FAIL<tab>command<tab>first line of what it
# stopped on". A tap on a window's content may win a reward, whose panel waits for its button and not for Escape: a
# sequence that leaves one is played again with the reward taken.
chunk() {
  local size=$1 buttons=$2 opener=$3 first=$4 script said failed data i
  local -a all ends taken
  mapfile -t all < <(sequences "$size" "$buttons" "$opener" "$first")
  local from=0
  while ((from < ${#all[@]})); do
    script=$start ends=()
    local lines=5
    for ((i = from; i < ${#all[@]}; i++)); do
      script+="${all[i]}${taken[i]:-}$check$back"
      lines=$((lines + $(grep -o '\\n' <<<"${all[i]}${taken[i]:-}$check$back" | wc -l)))
      ends+=("$lines")
    done
    data=$(mktemp -d)
    said=$(printf "$script" | timeout 3600 "$playtest" --seed 1 --size "$size" --data "$data" 2>&1)
    local status=$?
    rm -rf "$data"
    if [ $status = 0 ]; then
      for ((i = from; i < ${#all[@]}; i++)); do printf '%s %s PASS\n' "$size" "$opener"; done
      return
    fi
    failed=$(grep -o -m1 -E 'line [0-9]+' <<<"$said" | cut -d' ' -f2)
    said=$(grep -v -m1 -E '^(=*|\s*)$' <<<"$said" | cut -c1-300)
    for ((i = from; i < ${#all[@]}; i++)); do
      if [ -z "$failed" ] || [ "$failed" -le "${ends[i - from]}" ]; then break; fi
      printf '%s %s PASS\n' "$size" "$opener"
    done
    from=$i
    if [[ $said == *RewardPanel* && -z ${taken[i]:-} ]]; then
      taken[i]='tap TakeReward\nwait 1.5\n'
    else
      printf '%s %s FAIL\t%s\t%s\n' "$size" "$opener" \
        "printf '$start${all[i]}${taken[i]:-}$check' | $playtest --seed 1 --size $size --data \$(mktemp -d)" "$said"
      from=$((i + 1))
    fi
  done
}
export -f sequences chunk

for size in "${sizes[@]}"; do
  buttons=$(probe "$size" | paste -sd ';')
  [ "$(tr ';' '\n' <<<"$buttons" | wc -l)" = 4 ] || { echo "not every button was found on $size" >&2; exit 1; }
  for opener in "${openers[@]}"; do
    for first in 0.1 1; do echo "$size '$buttons' $opener $first"; done
  done
done | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'chunk "$@"' chunk | sort -k1,1 -k2,2 | awk -F '\t' '
  { split($1, run, " "); row = run[1] " " run[2]; if (!(row in runs)) rows[++count] = row; runs[row]++ }
  run[3] == "PASS" { passed[row]++ }
  run[3] == "FAIL" { failed[row]++; failures[++failures[0]] = $2 "\n    " $3; status = 1 }
  END {
    printf "%-9s %-12s %9s %7s %7s\n", "size", "opener", "sequences", "passed", "failed"
    for (i = 1; i <= count; i++) {
      split(rows[i], cell, " ")
      printf "%-9s %-12s %9d %7d %7d\n", cell[1], cell[2], runs[rows[i]], passed[rows[i]], failed[rows[i]]
    }
    for (i = 1; i <= failures[0] && i <= 20; i++) print failures[i]
    if (failures[0] > 20) printf "and %d more\n", failures[0] - 20
    exit status
  }'
