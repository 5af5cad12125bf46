#!/usr/bin/env bash
# Quick taps of windows and Escapes in the main menu, on a player back for a sixth mission, on a wide, an upright and a
# squarish screen, in three sweeps:
#   taps    opens the shop, the gallery, the daily reward or the profile's book, waits 0.1 or 1 s, and then makes three
#           moves with one same gap after each: Escape, the profile's book, the gallery, or a tap on the shade.
#   pairs   over every window that a button of the map or of the castle opens, and over none, taps two of those buttons
#           one after the other, in either order. At most one window may be left, and then with its shade.
#   escape  presses Escape once on every window that those buttons open, and on each screen with a way back of its own
#           within them: the chapter and its list of difficulties, the arsenal's details, the scroll's pages, a question
#           over the book. What the screen had put over the one beneath must be gone, and the unfinished-battle question
#           must stay, since either of its answers loses something.
# Every such sequence is played. After each, three presses of Escape must close whatever is open, and the Fight button,
# or in the castle the city hall's, must answer. Prints a table of what passed, and below it, for the first 20 sequences
# that failed, the command that repeats each and the first line of what it stopped on, or what it left.
#   tools/windows.sh [SWEEP...]
#     SWEEP                                  taps, pairs or escape; all three without
#     GAPS=...                               the gaps of taps, "0 0.05 0.1 0.2 0.3 0.5 0.8" without it
#     PAIR_GAPS=...                          the gaps of pairs, "0 0.05 0.1 0.15 0.25" without it
#     SIZES=...                              the screens, "1280x720 720x1280 1024x768" without it
#     JOBS=N                                 runs N at a time; as many as there are cores without it
#     PLAYTEST=build/sanitize/bin/playtest   picks another build
set -uo pipefail
if [ "${1:-}" = --help ]; then
  sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "$0" >&2
  exit 2
fi
export playtest=${PLAYTEST:-$(dirname "$0")/../build/bin/playtest}
export gaps=${GAPS:-0 0.05 0.1 0.2 0.3 0.5 0.8} pairGaps=${PAIR_GAPS:-0 0.05 0.1 0.15 0.25}
sweeps=${*:-taps pairs escape}
for sweep in $sweeps; do
  [[ $sweep =~ ^(taps|pairs|escape)$ ]] || { echo "there is no sweep $sweep; see --help" >&2; exit 2; }
done
read -ra sizes <<<"${SIZES:-1280x720 720x1280 1024x768}"
# The buttons that open windows, on the map and in the castle. The top bar's are in reach over every window.
mapOpeners=(Quests Shop Mail Settings DailyReward Achievements Rating War Profile Gallery BuyCoins)
castleOpeners=(Storage Bestiary Arsenal Magic Academy CityHall Profile Gallery BuyCoins)
# A player back for a sixth mission, past the daily reward; and the castle, past its ad.
export start='advance 5\ntap Play\nwait 6\ntap Close\nwait 2\n' castle='tap CastleButton\nwait 1\ntap CloseAd\nwait 0.5\n'
export check='wait 1\nkey escape\nwait 1\nkey escape\nwait 1\nkey escape\nwait 1\n'
# That the view answers, and back from the chapter that Fight opened, for the next sequence.
export mapAnswers='tap Fight\nuntil BackButton 3\ntap BackButton\nwait 1.5\n'
export castleAnswers='tap CityHallButton\nuntil CityHall/Close 3\nkey escape\nwait 1\n'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export work

# Splits what a run printed into its trees, each from its scene's root "MainMenu" to the next, and judges tree after tree
# by the expectations, one a sequence as "trees<tab>expectation". Prints one line a sequence that printed its trees:
# "ok", or what was wrong. An expectation is
#   -              nothing to judge;
#   one            at most one window is shown, and then with its shade;
#   bare VIEW      the first tree shows something open, and the second nothing, with VIEW's button in sight;
#   GONE|KEPT      the first tree shows each name of GONE, and the second none of them but each name of KEPT; names
#                  are parted by commas.
judge() {
  awk -F '\t' '
    function reset() { delete names; windows = ""; shown = 0; open = ""; tint = 0; root = "MainMenu"; part = "" }
    # What one line of the tree names, without its text, rectangle and mark.
    function name(line) { sub(/^ +/, "", line); sub(/ ["[].*$/, "", line); sub(/\*$/, "", line); return line }
    function keep() { trees[++count] = open; listed[count] = windows; many[count] = shown; shaded[count] = tint
      for (n in names) seen[count, n] = 1 }
    NR == FNR { want[++sequences] = $2; treesOf[sequences] = $1; next }
    /^MainMenu \[/ { if (inside) keep(); reset(); inside = 1; next }
    !inside { next }
    {
      match($0, /^ */); depth = RLENGTH; n = name($0); names[n] = 1
      if (depth == 0) { root = n; next }
      if (depth == 1) { part = n; inModals = 0 }
      if (depth == 2) inModals = root == "MainMenu" && part == "Front" && n == "Modals"
      # The windows and questions of the overlay, apart from its shade.
      if (root == "Overlay" && depth == 1 && n != "Tint") open = open " " n
      if (root != "MainMenu") next
      if (depth == 1 && n == "MenuTint") tint = 1
      if (depth == 1 && (n == "Book" || n == "Scroll")) open = open " " n
      if (depth == 2 && part == "Windows") { windows = windows " " n; shown++; open = open " " n }
      if (depth == 3 && inModals) open = open " " n
    }
    END {
      if (inside) keep()
      at = 0
      for (s = 1; s <= sequences && at + treesOf[s] <= count; s++) {
        first = at + 1; second = at + 2; at += treesOf[s]; split(want[s], w, " "); verdict = "ok"
        if (w[1] == "one" && many[first] > 1) verdict = "shows" listed[first]
        else if (w[1] == "one" && many[first] == 1 && !shaded[first]) verdict = "shows" listed[first] " without its shade"
        else if (w[1] == "bare" && trees[first] == "") verdict = "opened nothing"
        else if (w[1] == "bare" && trees[second] != "") verdict = "Escape left" trees[second] " of" trees[first]
        else if (w[1] == "bare" && !seen[second, w[2] == "map" ? "CastleButton" : "MapButton"])
          verdict = "Escape did not lead back to the " w[2]
        else if (want[s] ~ /\|/) {
          split(want[s], sides, "|"); g = split(sides[1], gone, ","); k = split(sides[2], kept, ",")
          for (i = 1; i <= g && verdict == "ok"; i++) {
            if (!seen[first, gone[i]]) verdict = "never showed " gone[i]
            else if (seen[second, gone[i]]) verdict = "Escape left " gone[i]
          }
          for (i = 1; i <= k && verdict == "ok"; i++) if (!seen[second, kept[i]]) verdict = "Escape took " kept[i]
        }
        print verdict
      }
    }' "$1" "$2"
}

# Plays one file of sequences, "commands<tab>trees<tab>expectation" a line, in as few runs as it can, one after another,
# and starts again after the one that failed. The name of the file is "sweep~size~view~row~anything". Prints
# "sweep size row PASS" for each, or "sweep size row FAIL<tab>command<tab>first line of what it stopped on". A tap on a
# window's content may win a reward, whose panel waits for its button and not for Escape: a sequence that leaves one is
# played again with the reward taken.
chunk() {
  local file=$1 sweep size view row prefix answers script said failed data i from=0 from0 lines status verdict
  IFS='~' read -r sweep size view row _ <<<"${file##*/}"
  local -a all trees wants ends taken
  mapfile -t all < <(cut -f1 "$file")
  mapfile -t trees < <(cut -f2 "$file")
  mapfile -t wants < <(cut -f3 "$file")
  prefix=$start answers=$mapAnswers
  [ "$view" = castle ] && prefix+=$castle answers=$castleAnswers
  local before
  before=$(grep -o '\\n' <<<"$prefix" | wc -l)
  while ((from < ${#all[@]})); do
    script=$prefix ends=() lines=$before from0=$from
    : >"$work/want.$$"
    for ((i = from; i < ${#all[@]}; i++)); do
      script+="${all[i]}${taken[i]:-}$check$answers"
      lines=$((lines + $(grep -o '\\n' <<<"${all[i]}${taken[i]:-}$check$answers" | wc -l)))
      ends+=("$lines")
      printf '%s\t%s\n' "${trees[i]}" "${wants[i]}" >>"$work/want.$$"
    done
    data=$(mktemp -d)
    printf "$script" | timeout 3600 "$playtest" --seed 1 --size "$size" --data "$data" >"$work/out.$$" 2>"$work/err.$$"
    status=$?
    rm -rf "$data"
    mapfile -t verdict < <(judge "$work/want.$$" "$work/out.$$")
    failed=
    if [ $status != 0 ]; then
      failed=$(grep -o -m1 -E 'line [0-9]+' "$work/err.$$" | cut -d' ' -f2)
      said=$(grep -v -m1 -E '^(=*|\s*)$' "$work/err.$$" | cut -c1-300)
    fi
    for ((i = from; i < ${#all[@]}; i++)); do
      if [ $status != 0 ] && { [ -z "$failed" ] || [ "$failed" -le "${ends[i - from]}" ]; }; then break; fi
      local judged=${verdict[i - from]:-no tree of the menu}
      if [ "$judged" = ok ]; then
        printf '%s %s %s PASS\n' "$sweep" "$size" "$row"
      else
        printf '%s %s %s FAIL\t%s\t%s\n' "$sweep" "$size" "$row" \
          "printf '$prefix${all[i]}${taken[i]:-}$check' | $playtest --seed 1 --size $size --data \$(mktemp -d)" "$judged"
      fi
    done
    from=$i
    ((from < ${#all[@]})) || break
    # What its trees show comes before what stopped it, which may only follow from that.
    [[ -n ${verdict[i - from0]:-} && ${verdict[i - from0]} != ok ]] && said=${verdict[i - from0]}
    # Short of the first sequence, all of them would stop there, one run each.
    if [ -n "$failed" ] && [ "$failed" -le "$before" ]; then
      for ((; i < ${#all[@]}; i++)); do
        printf '%s %s %s FAIL\t%s\t%s\n' "$sweep" "$size" "$row" "printf '$prefix' | $playtest --seed 1 --size $size" "$said"
      done
      break
    fi
    if [[ $said == *RewardPanel* && -z ${taken[i]:-} ]]; then
      taken[i]='tap TakeReward\nwait 1.5\n'
    else
      printf '%s %s %s FAIL\t%s\t%s\n' "$sweep" "$size" "$row" \
        "printf '$prefix${all[i]}${taken[i]:-}$check' | $playtest --seed 1 --size $size --data \$(mktemp -d)" "$said"
      from=$((i + 1))
    fi
  done
  rm -f "$work"/{want,out,err}.$$
}
export -f judge chunk

# The centres of the buttons that open windows, as "view name x y" lines.
probe() {
  local data
  data=$(mktemp -d)
  printf "${start}tree\n${castle}tree\n" | "$playtest" --seed 1 --size "$1" --data "$data" 2>/dev/null | awk '
    /^MainMenu \[/ { view = view == "" ? "map" : "castle" }
    match($0, /^ *[A-Za-z]+Button\* \[/) {
      name = $1; sub(/Button\*$/, "", name); split(substr($0, RLENGTH + 1), r, /[ x\]]/)
      print view, name, int(r[1] + r[3] / 2), int(r[2] + r[4] / 2)
    }'
  rm -rf "$data"
}

# Writes the files of sequences for one screen, each line "commands<tab>trees<tab>expectation". Taps go to pixels and
# not to names, so that a button under a window is tapped as a player would tap it: what lies over it takes the tap.
write() {
  local size=$1 buttons=$2
  awk -v buttons="$buttons" -v sweeps="$sweeps" -v gaps="$gaps" -v pairGaps="$pairGaps" -v size="$size" \
    -v mapOpeners="${mapOpeners[*]}" -v castleOpeners="${castleOpeners[*]}" -v folder="$work/jobs" '
    function put(file, line) { print line > (folder "/" file) }
    BEGIN {
      split(size, wh, "x"); width = wh[1]; height = wh[2]
      n = split(buttons, line, ";")
      for (i = 1; i <= n; i++) { split(line[i], part, " "); at[part[1], part[2]] = "tap " part[3] " " part[4] }
      openers["map"] = mapOpeners; openers["castle"] = castleOpeners
      if (sweeps ~ /taps/) {
        moves[1] = "key escape"; moves[2] = at["map", "Profile"]; moves[3] = at["map", "Gallery"]
        # The shade, below the middle of the windows; over the sea when nothing is open.
        moves[4] = "tap " int(width / 2) " " (height - 12)
        g = split(gaps, gap, " ")
        split("Shop Gallery DailyReward Profile", tapOpeners, " ")
        for (o = 1; o <= 4; o++) for (f = 1; f <= 2; f++) {
          first = f == 1 ? 0.1 : 1
          for (k = 1; k <= g; k++) for (a = 1; a <= 4; a++) for (b = 1; b <= 4; b++) for (c = 1; c <= 4; c++)
            put("taps~" size "~map~" tapOpeners[o] "~" first, sprintf("%s\\nwait %s\\n%s\\nwait %s\\n%s\\nwait %s\\n%s\\nwait %s\\n\t0\t-",
              at["map", tapOpeners[o]], first, moves[a], gap[k], moves[b], gap[k], moves[c], gap[k]))
        }
      }
      if (sweeps ~ /pairs/) {
        g = split(pairGaps, gap, " ")
        for (view in openers) {
          m = split(openers[view], list, " ")
          # The window beneath, opened by its button; the coins open the shop, which has its own button on the map.
          for (u = 0; u <= m; u++) {
            if (u > 0 && list[u] == "BuyCoins" && view == "map") continue
            beneath = u == 0 ? "" : at[view, list[u]] "\\nwait 1\\n"
            for (a = 1; a <= m; a++) for (b = 1; b <= m; b++) if (a != b) for (k = 1; k <= g; k++)
              put("pairs~" size "~" view "~" view "~" (u == 0 ? "none" : list[u]),
                sprintf("%s%s\\nwait %s\\n%s\\nwait 1.5\\ntree\\n\t1\tone", beneath, at[view, list[a]], gap[k], at[view, list[b]]))
          }
        }
      }
      if (sweeps ~ /escape/) {
        press = "tree\\nkey escape\\nwait 1.5\\ntree\\n"
        for (view in openers) {
          m = split(openers[view], list, " ")
          for (u = 1; u <= m; u++) put("escape~" size "~" view "~" view "~windows", "tap " list[u] "Button\\nwait 1.5\\n" press "\t2\tbare " view)
        }
        chapter = "tap Fight\\nuntil BackButton 3\\nwait 1\\n"
        put("escape~" size "~map~map~screens", chapter press "\t2\tBackButton,ChapterTitle|CastleButton")
        put("escape~" size "~map~map~screens", chapter "tap Difficulty\\nwait 0.5\\n" press "\t2\tBackButton,Difficulties,CloseDifficulties|CastleButton")
        put("escape~" size "~map~map~screens", "tap RatingButton\\nwait 1.5\\ntap Rival\\nwait 1.5\\n" press "\t2\tOtherProfile|Rating")
        put("escape~" size "~map~map~screens", "tap ProfileButton\\nwait 1.5\\ntap CampaignTitle\\nwait 1.5\\n" press "\t2\tLeagues|Book")
        put("escape~" size "~map~map~screens", "tap QuestsButton\\nwait 1.5\\ntap Quest1/Start\\nwait 1.5\\n" press "\t2\tMissionDesc|Book")
        put("escape~" size "~map~map~screens", "tap ProfileButton\\nwait 1.5\\ntap Rename\\nwait 1\\n" press "\t2\tModal Nickname Change|Book")
        arsenal = "tap ArsenalButton\\nwait 1.5\\ntap More\\nwait 1\\n"
        put("escape~" size "~castle~castle~screens", arsenal press "\t2\tDeselect,Details|Arsenal,Summary")
        put("escape~" size "~castle~castle~screens", arsenal "tap Skill0\\nwait 0.5\\n" press "\t2\tDeselect,SkillPopup|Arsenal,Summary")
        # A battle left half way is offered again; either answer loses something, and Escape is neither.
        put("escape~" size "~map~question~resume", "mission 6\\nwait 5\\nrestart\\ntap Play\\nwait 6\\ntap Close\\n" \
          "until ResumeMissionModal 10\\nwait 1\\n" press "tap Decline\\nwait 1.5\\n\t2\t|ResumeMissionModal")
      }
    }'
}

mkdir -p "$work/jobs"
for size in "${sizes[@]}"; do
  buttons=$(probe "$size" | paste -sd ';')
  for needed in "${mapOpeners[@]/#/map }" "${castleOpeners[@]/#/castle }"; do
    grep -q "^$needed " <<<"${buttons//;/$'\n'}" || { echo "no ${needed#* } button in the ${needed% *} on $size" >&2; exit 1; }
  done
  write "$size" "$buttons"
done
# The longest first, so that the last to end is a short one.
wc -l "$work"/jobs/* | sort -rn | awk '$2 != "total" { print $2 }' |
  xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'chunk "$@"' chunk | sort -s -k1,1 -k2,2 -k3,3 | awk -F '\t' '
  { split($1, run, " "); row = run[1] " " run[2] " " run[3]; if (!(row in runs)) rows[++count] = row; runs[row]++ }
  run[4] == "PASS" { passed[row]++ }
  run[4] == "FAIL" {
    failed[row]++; failures[++failures[0]] = $2 "\n    " $3; status = 1
    reason = $3; gsub(/line [0-9]+/, "line N", reason); reasons[run[1] " " reason]++
  }
  END {
    printf "%-7s %-9s %-12s %9s %7s %7s\n", "sweep", "size", "on", "sequences", "passed", "failed"
    for (i = 1; i <= count; i++) {
      split(rows[i], cell, " ")
      printf "%-7s %-9s %-12s %9d %7d %7d\n", cell[1], cell[2], cell[3], runs[rows[i]], passed[rows[i]], failed[rows[i]]
    }
    for (i = 1; i <= failures[0] && i <= 20; i++) print failures[i]
    if (failures[0] > 20) printf "and %d more\n", failures[0] - 20
    if (failures[0] > 0) print "\nHow many failed on what:"
    for (reason in reasons) printf "%7d  %s\n", reasons[reason], reason
    exit status
  }'
