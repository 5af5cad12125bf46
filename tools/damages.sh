#!/usr/bin/env bash
# Damages the preferences of an account one byte at a time, with device-id lost, and starts the game on each: a flip
# changes the lowest bit of the byte, a cut ends the file just before it. A start passes when it logs in to the same
# account and writes its identity back to device-id. The identity and its key `device_ID` are all that the game has
# left to find the account by, so a damage to them may begin a new account; every other damage must not, nor any cut
# after the identity, and every start must work. Prints a table of the damages by where they fall, and below it, for
# each start that failed where it must not, the command that repeats it and what the start gave.
#   tools/damages.sh [flip|cut] [OFFSET...]  both kinds at every offset without them
#     PLAYTEST=build/sanitize/bin/playtest picks another build
#     JOBS=N                               runs N at a time; as many as there are cores without it
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export playtest=${PLAYTEST:-$root/build/bin/playtest}
export work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

base=$work/base
printf '%s\n' 'advance 5' mark | "$playtest" --seed 1 --data "$base" >/dev/null ||
  { echo "Cannot make the account to try" >&2; exit 1; }
export account=$(echo mark | "$playtest" --data "$base" 2>/dev/null | awk '{ print $2 }')
export identity=$(cat "$base/device-id")
size=$(stat -c %s "$base/preferences")
# Where the identity and its key stand in the file.
export identity_at=$(grep -bo "$identity" "$base/preferences" | head -n 1 | cut -d: -f1)
export key_at=$(head -c "$identity_at" "$base/preferences" | grep -bo 'device_ID' | tail -n 1 | cut -d: -f1)
[ -n "$account" ] && [ -n "$identity_at" ] && [ -n "$key_at" ] ||
  { echo "The account's preferences hold no identity after its key" >&2; exit 1; }

# One start: "kind offset region PASS", or "kind offset region FAIL<tab>what the start gave".
run() {
  local kind=$1 at=$2 data region found got
  data=$(mktemp -d "$work/run.XXXXXX")
  cp -r "$work/base/." "$data"
  rm "$data/device-id"
  if [ "$kind" = flip ]; then
    printf "$(printf '\\%03o' $(($(od -An -tu1 -j "$at" -N1 "$data/preferences") ^ 1)))" |
      dd of="$data/preferences" bs=1 seek="$at" conv=notrunc status=none
    if ((at >= identity_at && at < identity_at + 32)); then
      region="in the identity"
    elif ((at >= key_at && at < key_at + 9)); then
      region="in its key"
    else
      region="elsewhere"
    fi
  else
    truncate -s "$at" "$data/preferences"
    if ((at < identity_at + 32)); then region="before the identity ends"; else region="after the identity"; fi
  fi
  if ! found=$(echo mark | "$playtest" --data "$data" 2>"$data/log"); then
    got="no start: $(grep -m1 -iE 'error|damaged' "$data/log" | cut -c1-200)"
  elif [ "$(awk '{ print $2 }' <<<"$found")" != "$account" ]; then
    got="account $account has become account $(awk '{ print $2 }' <<<"$found")"
  elif [ "$(cat "$data/device-id")" != "$identity" ]; then
    got="device-id does not hold the account's identity"
  fi
  rm -rf "$data"
  if [ -z "${got:-}" ]; then
    printf '%s %s %s\tPASS\n' "$kind" "$at" "$region"
  else
    printf '%s %s %s\tFAIL\t%s\n' "$kind" "$at" "$region" "$got"
  fi
}
export -f run

kinds=(flip cut)
[ $# -gt 0 ] && kinds=("$1") && shift
offsets=("$@")
[ ${#offsets[@]} -gt 0 ] || offsets=($(seq 0 $((size - 1))))
for kind in "${kinds[@]}"; do printf "$kind %s\n" "${offsets[@]}"; done |
  xargs -P "${JOBS:-$(nproc)}" -d '\n' -n 1 bash -c 'run $1' run |
  sort -s -k1,1 -k2,2n | awk -F '\t' '
  { split($1, cell, " "); kind = cell[1]; at = cell[2]; region = kind " " substr($1, length(kind at) + 3)
    if (!(region in runs)) order[++count] = region; runs[region]++ }
  $2 == "PASS" { kept[region]++ }
  $2 == "FAIL" {
    lost[region]++
    if (region !~ /in the identity|in its key|before the identity ends/ || $3 !~ /^account/) {
      failures[++failures[0]] = "tools/damages.sh " kind " " at ": " $3; status = 1
    }
  }
  END {
    printf "%-32s %5s %7s %7s\n", "damage", "runs", "kept", "lost"
    for (i = 1; i <= count; i++) {
      r = order[i]; total += runs[r]; ok += kept[r]; bad += lost[r]
      printf "%-32s %5d %7d %7d\n", r, runs[r], kept[r], lost[r]
    }
    printf "%-32s %5d %7d %7d\n", "all", total, ok, bad
    for (i = 1; i <= failures[0]; i++) print failures[i]
    exit status
  }'
