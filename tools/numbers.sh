#!/usr/bin/env bash
# Sets one number of a stored account at a time to -1, -2147483648, 2147483647 and one past its top, and then gives each
# top-level field of the account in turn a value of another type, one of its type in another shape, null, and no value
# at all; it starts the game on each and opens the windows that show it: the menu's, the castle's and a battle. A start
# passes when it logs in to the same account, runs the whole way and shows no negative figure that the untouched
# account does not show. Prints a table of the fields, and below it, for each start that failed, the command that
# repeats it and the first line of why.
#   tools/numbers.sh [FIELD...]            every field without one; FIELD is a row below, as '$.chapter 8', or a
#                                          top-level field and "types", as '$.chapter types'
#     PLAYTEST=build/sanitize/bin/playtest picks another build
#     JOBS=N                               runs N at a time; as many as there are cores without it
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export playtest=${PLAYTEST:-$root/build/bin/playtest}
command -v sqlite3 >/dev/null || { echo "tools/numbers.sh needs sqlite3" >&2; exit 2; }
export work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A path into the account's JSON, and the value one past its top. Where the path holds %v, the numbers go into that key
# of a map, whose entry holds the value after "=". The tops are the content's as of this writing: 8 avatars, 4 frames,
# 70 missions in 7 chapters, 3 difficulties, 35 tutorial packs, 100 gallery levels, 4 tiers of achievement 21, 22
# buildings, 7 levels of building 0, 5 of science 1, 4 of building 3 and of science 2, 12 volumes, quest packs of 3, 5
# and 10 missions, 6 cards of the daily reward. A moment's top is the last tick of the year 9999, the end of a build's
# the time that its level takes, and a period's the one that runs now. A value that is no int, as one past the top of
# an int, is of another type. The backend takes what a new account has in place of such a value; a start whose login
# it refuses anyway is counted apart, and fails as well, since the player would be kept out for good.
ticks_end=3155378976000000000
fields=(
  '$.avatar 8' '$.frame 4'
  '$.resources[0]' '$.resources[1]' '$.resources[2]' '$.resources[3]' '$.resources[4]' '$.resources[5]'
  '$.resources[6]' '$.resources[7]' '$.resources[8]' '$.resources[9]' '$.resources[10]'
  '$.energy' '$.energyCap' "\$.lastEnergyTick $ticks_end"
  '$.campaignLevel 71' '$.chapter 8'
  '$.difficultiesCleared."3" 4' '$.difficultiesCleared."%v"=1 70'
  '$.tutorialPacks."4" 2' '$.tutorialPacks."%v"=1 35'
  '$.companyPoints' '$.warPoints' '$.galleryPoints' '$.galleryRewardsTaken 101'
  '$.achievements."21".count' '$.achievements."21".curLevel 5' '$.achievements."21".id'
  '$.achievements."%v"={"id":1,"count":5,"curLevel":0} 99'
  '$.buildings.levels."0" 8' '$.buildings.levels."%v"=1 22'
  '$.buildings.running."3".level 5' '$.buildings.running."3".ends future'
  '$.buildings.running."%v"={"level":1,"ends":1} 22'
  '$.sciences.levels."1" 6' '$.sciences.levels."%v"=1 99'
  '$.sciences.running."2".level 5' '$.sciences.running."2".ends future'
  '$.sciences.running."%v"={"level":1,"ends":1} 99'
  '$.volumes."1"' '$.volumes."%v"=1 13'
  '$.quests[0].won 4' '$.quests[1].won 6' '$.quests[2].won 11'
  '$.quests[0].period next' '$.quests[1].period next' '$.quests[2].period next'
  '$.dailyReward.card 6' '$.dailyReward.offeredOn next'
  "\$.adChestOpened $ticks_end" "\$.adMissionStarted $ticks_end" "\$.created $ticks_end" '$.mailRead."%v"=true 3'
)

# The other types and shapes, by the type of the field's JSON: a number as text and in a list, a text as a number and
# in a list, a map for a list and a list of lists, a list for a map and an entry of another kind. Then what the parser
# will not take though the state stays a JSON object: a number beyond a double, a text that holds half a character,
# lists nested deeper than the parser goes. Each field is also tried as null and with no value, which "missing" stands
# for; a moment of creation at 0, and slots that are no slots.
deep=$(printf '[%.0s' {1..70})$(printf ']%.0s' {1..70})
declare -A others=(
  [integer]='"3" [3] 1e400' [real]='"3" [3] 1e400' [text]='3 ["x"] "\ud800"' [true]='1 "true"' [false]='0 "false"'
  [array]="{\"0\":1} [[]] $deep" [object]="[1,2] {\"1\":[]} $deep"
)
declare -A extra=([\$.created]=0 [\$.volumeSlots]='"junk" "[1,2]" "{\"0\":\"x\"}"')

# The windows: each is opened, looked at and closed.
cat >"$work/windows" <<'EOF'
scene MainMenu
wait 4
key escape
wait 1
tree
tap ProfileButton
wait 1
tree
tap Book/Close
wait 1
tap AchievementsButton
wait 1
tree
tap Book/Close
wait 1
tap QuestsButton
wait 1
tree
tap WeekTab
wait 0.5
tree
tap MonthTab
wait 1
tree
tap Book/Close
wait 1
tap MailButton
wait 1
tree
tap Mail/Close
wait 1
tap RatingButton
wait 1
tree
tap Rating/Close
wait 1
tap GalleryButton
wait 1
tree
tap StoryManager/Close
wait 1
tap ShopButton
wait 1
tree
tap Shop/Close
wait 1
tap SettingsButton
wait 1
tap Settings/Close
wait 1
tap DailyRewardButton
wait 1
tree
tap DailyReward/Close
wait 1
tap CastleButton
wait 2
tap CloseAd
wait 1
tap CityHallButton
wait 1
tree
tap CityHall/Close
wait 1
tap ArsenalButton
wait 1
tap Arsenal/Close
wait 1
tap BestiaryButton
wait 1
tap Bestiary/Close
wait 1
tap StorageButton
wait 1
tree
tap Tabs/volumes
wait 0.5
tree
tap Storage/Close
wait 1
tap AcademyButton
wait 1
tree
tap Academy/Close
wait 1
tap MagicButton
wait 1
tap Magic/Close
wait 1
mission 1
until Fight
wait 3
tree
EOF

# An account whose buildings could not be read has neither the academy nor the mage guild, and offers to build them
# instead: where the buildings are given another type, those two are closed with Escape.
sed -e 's|^tap Academy/Close$|key escape|' -e 's|^tap Magic/Close$|key escape|' "$work/windows" >"$work/windows.unbuilt"
export unbuilt='$.buildings types'

state() { sqlite3 "$1/accounts.db" "SELECT count(*), json_extract(state, '\$.name') FROM accounts"; }
export -f state

# An account that has won 25 missions and taken today's reward, with a build and a study under way, a won quest and a
# tier taken.
base=$work/base
printf '%s\n' 'advance 25' 'scene MainMenu' 'wait 4' 'tap TakeDaily' 'until TakeReward' 'tap TakeReward' 'wait 1' \
  'tap DailyReward/Close' |
  "$playtest" --data "$base" >/dev/null || { echo "Cannot make the account to try" >&2; exit 1; }
sqlite3 "$base/accounts.db" "UPDATE accounts SET state = json_set(state,
  '\$.buildings.running.\"3\"', json_object('level', 2, 'ends', json_extract(state, '\$.lastEnergyTick') + 36000000000),
  '\$.sciences.running.\"2\"', json_object('level', 1, 'ends', json_extract(state, '\$.lastEnergyTick') + 36000000000),
  '\$.quests[0].won', 1, '\$.achievements.\"21\".curLevel', 1)"
# Ten years on.
export future=$(sqlite3 "$base/accounts.db" \
  "SELECT json_extract(state, '\$.lastEnergyTick') + 3155760000000000 FROM accounts")
cp -r "$base" "$work/untouched"
"$playtest" --data "$work/untouched" "$work/windows" >"$work/base.out" 2>&1 ||
  { echo "The untouched account fails: $(grep -m1 playtest: "$work/base.out")" >&2; exit 1; }
# Texts that hold a negative number; a date's dashes follow digits.
figures() { grep -oE '"[^"]*"' "$1" | grep -E '(^"|[^0-9])-[0-9]' | sort -u; }
export -f figures
figures "$work/base.out" >"$work/base.figures"
export before=$(state "$base")

# How the backend refuses a stored account that it cannot read.
export refusal='Cannot read or save the account|The saved account is damaged'

# One start: "entry<tab>value<tab>PASS", or REFUSED or FAIL with a tab and why.
run() {
  local entry=$1 value=$2 field=${1% *} data path set log why expected=$before windows=$work/windows
  [ "$value" = future ] && value=$future
  data=$(mktemp -d "$work/run.XXXXXX")
  cp -r "$work/base/." "$data"
  # Read from the copy: opening the database makes files beside it, which a copy made meanwhile would miss.
  if [ "$value" = next ]; then
    value=$(($(sqlite3 "$data/accounts.db" "SELECT json_extract(state, '$field') FROM accounts") + 1))
  fi
  if [[ $field == *%v* ]]; then
    path=${field%%=*} set=${field#*=}
    path=${path//%v/$value}
    sqlite3 "$data/accounts.db" "UPDATE accounts SET state = json_set(state, '$path', json('$set'))"
  elif [ "$value" = missing ]; then
    sqlite3 "$data/accounts.db" "UPDATE accounts SET state = json_remove(state, '$field')"
  else
    sqlite3 "$data/accounts.db" "UPDATE accounts SET state = json_set(state, '$field', json('$value'))"
  fi
  # A name that cannot be read is made from the account's number; an empty one would make the game take the account
  # for a new one.
  [ "$entry" = '$.name types' ] && expected="${before%%|*}|Player$(sqlite3 "$data/accounts.db" "SELECT id FROM accounts")"
  [ "$entry" = "$unbuilt" ] && windows=$work/windows.unbuilt
  if ! log=$("$playtest" --data "$data" "$windows" 2>&1 >"$data/out"); then
    why=$(grep -m1 -E "$refusal" <<<"$log" || grep -m1 '^playtest:' <<<"$log" || grep -v -m1 -E '^(=*|\s*)$' <<<"$log")
    why=${why:0:300}
  elif [ "$(state "$data")" != "$expected" ]; then
    why="the account is not the one that was: $(state "$data")"
  elif new=$(figures "$data/out" | comm -23 - "$work/base.figures") && [ -n "$new" ]; then
    why="it shows $(tr '\n' ' ' <<<"$new" | cut -c1-200)"
  else
    why=""
  fi
  rm -rf "$data"
  if [ -z "$why" ]; then
    printf '%s\t%s\tPASS\n' "$entry" "$2"
  elif grep -q -E "$refusal" <<<"$why"; then
    printf '%s\t%s\tREFUSED\t%s\n' "$entry" "$2" "$why"
  else
    printf '%s\t%s\tFAIL\t%s\n' "$entry" "$2" "$why"
  fi
}
export -f run

declare -A types
while IFS='|' read -r field type; do types[$field]=$type; done < <(sqlite3 "$base/accounts.db" \
  "SELECT fullkey, type FROM accounts, json_each(state)")
if [ $# -gt 0 ]; then
  fields=("$@")
else
  for field in $(sqlite3 "$base/accounts.db" "SELECT fullkey FROM accounts, json_each(state)"); do
    fields+=("$field types")
  done
fi

for entry in "${fields[@]}"; do
  field=${entry% *} top=${entry##* }
  [ "$field" = "$entry" ] && top=2147483648
  if [ "$top" = types ]; then
    type=${types[$field]:-none}
    values="${others[$type]:-} null missing ${extra[$field]:-}"
  else
    values="-1 -2147483648 2147483647 $top"
  fi
  read -r -a values <<<"$values"
  for value in "${values[@]}"; do printf '%s\t%s\n' "$entry" "$value"; done
done | xargs -P "${JOBS:-$(nproc)}" -d '\n' -n 1 bash -c 'IFS=$'"'"'\t'"'"' read -r e v <<<"$1"; run "$e" "$v"' run |
  sort -s -t $'\t' -k1,1 | awk -F '\t' '
  { entry = $1; if (!(entry in runs)) order[++count] = entry; runs[entry]++ }
  $3 == "PASS" { passed[entry]++ }
  $3 == "REFUSED" { refused[entry]++ }
  $3 != "PASS" {
    if ($3 == "FAIL") failed[entry]++
    failures[++failures[0]] = "tools/numbers.sh \047" entry "\047: " $2 "\n    " $4; status = 1
  }
  END {
    printf "%-58s %5s %7s %7s %7s\n", "field", "runs", "passed", "refused", "failed"
    for (i = 1; i <= count; i++) {
      f = order[i]; total += runs[f]; ok += passed[f]; no += refused[f]; bad += failed[f]
      name = f; sub(/ [^ ]*$/, "", name); if (f ~ / types$/) name = name " as other types"
      printf "%-58s %5d %7d %7d %7d\n", name, runs[f], passed[f], refused[f], failed[f]
    }
    printf "%-58s %5d %7d %7d %7d\n", "all", total, ok, no, bad
    for (i = 1; i <= failures[0]; i++) print failures[i]
    exit status
  }'
