#!/usr/bin/env bash
# Kills the game, or the server, at random moments of play. The next start must work, on the same account, and hold
# every change that the backend had answered: see `mark` in playtest.
#   tools/kills.sh game|server [ROUNDS]
set -euo pipefail
bin=$(dirname "$0")/../build/bin
victim=${1:?game or server} rounds=${2:-200}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
options=(--data "$work/data")

fail() {
  echo "Round $round: $*" >&2
  cat "$work/log" >&2
  exit 1
}

start_server() {
  [ "$victim" = server ] || return 0
  : >"$work/address"
  "$bin/wardkeep-server" --port 0 --db "$work/accounts.db" >"$work/address" 2>"$work/log" &
  server=$!
  until [ -s "$work/address" ]; do
    kill -0 "$server" 2>/dev/null || fail "the server does not start"
    sleep 0.01
  done
  options=(--data "$work/data" --server "$(awk '{ print $3 }' "$work/address")")
}

round=0
start_server
echo "advance 30" | "$bin/playtest" "${options[@]}"
# Bursts of writes with some play between them, for longer than any round lasts.
for _ in $(seq 2000); do
  printf 'mark\n%.0s' $(seq 20)
  echo "monkey 40"
done >"$work/script"

answered=0
for round in $(seq "$rounds"); do
  echo mark | "$bin/playtest" "${options[@]}" >"$work/marks" 2>"$work/log" || fail "the game does not start"
  "$bin/playtest" "${options[@]}" --seed "$round" "$work/script" >>"$work/marks" 2>"$work/log" &
  game=$!
  # One kill in four comes during the start.
  while ((round % 4)) && [ "$(wc -l <"$work/marks")" -lt 2 ] && kill -0 "$game" 2>/dev/null; do sleep 0.01; done
  sleep "$(printf '0.%03d' $((RANDOM % (round % 4 ? 1000 : 200))))"
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
  # Without its server the game soon gives up.
  { kill -9 "${server:-$game}" && wait; } 2>/dev/null

  read -r _ account cap < <(grep '^mark' "$work/marks" | tail -n 1)
  answered=$((answered + $(grep -c '^mark' "$work/marks")))
  start_server
  found=$(echo mark | "$bin/playtest" "${options[@]}" 2>"$work/log") || fail "the game does not start after the kill"
  read -r _ found_account found_cap <<<"$found"
  [ "$found_account" = "$account" ] || fail "account $account has become account $found_account"
  [ "$found_cap" -gt "$cap" ] || fail "mark $cap was answered, but the account is back at $((found_cap - 1))"
  [ ! -e "$work/data/preferences.damaged" ] || fail "the preferences were damaged"
done
echo "$rounds kills of the $victim: every start worked, and none of $answered answered marks was lost"
