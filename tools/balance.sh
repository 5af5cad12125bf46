#!/usr/bin/env bash
# Takes every figure of docs/balance.md: plays each run into a file of FOLDER, and sums them up. A run whose file is
# there already is not played again.
#   tools/balance.sh FOLDER [RUNS AT ONCE]      PLAYTEST=... picks another build
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
export playtest=$(realpath "${PLAYTEST:-$root/build/bin/playtest}")
mkdir -p "$1"
cd "$1"

runs() {
  for seed in 1 2 3; do
    echo "campaign-$seed --campaign --seed $seed"
    echo "bare-$seed --campaign --bare --seed $seed"
    echo "hardest-$seed --survey --difficulty 2 --seed $seed"
    for kind in archer ballista; do echo "only-$kind-$seed --campaign --only $kind --seed $seed"; done
  done
  for kind in mortar lightning flame quake wind thorn frost crypt mine; do
    echo "only-$kind-1 --campaign --only $kind --seed 1"
  done
  echo "idle-1 --survey --idle --seed 1"
  for seed in 1 2 3 4 5 6 7 8 9; do echo "margin-$seed --campaign --margin --seed $seed"; done
}
# Some runs are meant to be lost, so the exit status says nothing here.
runs | xargs -L1 -P "${2:-$(nproc)}" bash -c '[ -e "$0" ] || { "$playtest" "$@" >"$0.part" 2>&1; mv "$0.part" "$0"; }'

ending() {
  for run in "$@"; do
    awk '$2 == "won" || $2 == "lost" { tries += $3 } $2 == "lost" { lost = lost " " $1; ++losses } { last = $0 }
         END { printf "%-17s %s in %d tries%s\n", FILENAME, last, tries, (losses > 0 && losses < 9 ? "; lost" lost : "") }' "$run"
  done
}
ending campaign-? margin-? bare-? idle-? hardest-? only-*

printf '\n== The first hour\n'
grep 'first hour' campaign-?

printf '\n== Minutes of a mission, mean of the seeds: the least, the median and the most\n'
awk '$2 == "won" { print $1, $5 }' campaign-? | awk '{ sum[$1] += $2; ++runs[$1] }
  END { for (mission in sum) printf "%.1f %s\n", sum[mission] / runs[mission], mission }' | sort -n | sed -n '1p;35p;$p'

printf '\n== Margins of missions 1 to 10 in each chapter, mean of the seeds\n'
awk '$2 == "won" { n = substr($1, 9) + 0; sum[n] += log($7); ++runs[n] }
  END { for (n = 1; n in sum; ++n) printf "%.2f%s", exp(sum[n] / runs[n]), n % 10 ? " " : "\n" }' margin-?

printf '\n== Towers standing at the end: in all, the most in one battle, and where\n'
awk '$2 == "won" { for (i = 9; i < NF; i += 2) { kind = $(i + 1); sub(",", "", kind); all[kind] += $i
                                                if ($i > most[kind]) { most[kind] = $i; where[kind] = $1 } } }
  END { for (kind in all) printf "%-10s %4d %3d %s\n", kind, all[kind], most[kind], where[kind] }' campaign-? | sort -k2nr
