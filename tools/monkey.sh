#!/usr/bin/env bash
# Random play over many seeds, on new, early, middling and late accounts in turn. Prints a line a seed, and for a seed
# that fails the command that repeats it.
#   tools/monkey.sh FIRST_SEED LAST_SEED [ACTIONS A SEED]      PLAYTEST=build/sanitize/bin/playtest picks another build
set -uo pipefail
playtest=${PLAYTEST:-$(dirname "$0")/../build/bin/playtest}
missions_won=(0 70 0 4 0 25 12 55)
languages=(en ru ru)

status=0
for seed in $(seq "$1" "$2"); do
  won=${missions_won[seed % ${#missions_won[@]}]}
  script="monkey ${3:-5000}\n"
  [ "$won" = 0 ] || script="advance $won\n$script"
  options=(--seed "$seed" --lang "${languages[seed % ${#languages[@]}]}")
  if said=$(printf "$script" | "$playtest" "${options[@]}" 2>&1); then
    echo "seed $seed, $won won: $said"
  else
    status=1
    echo "seed $seed FAILED: printf '$script' | $playtest ${options[*]} --verbose"
    echo "$said"
  fi
done
exit $status
