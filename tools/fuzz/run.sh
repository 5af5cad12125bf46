#!/usr/bin/env bash
# Builds a fuzz target and runs it. What it finds, and the inputs that it has gathered, stay in build/fuzz/TARGET.
#   tools/fuzz/run.sh Requests|Answers|Localization|Manifest|RichText [SECONDS]
set -euo pipefail
source "$(dirname "$0")/../build.sh"
target=${1:?which target} seeds=$root/tools/fuzz/seeds/$1.txt
build build/sanitize fuzzers -DWARDKEEP_SANITIZE=ON

mkdir -p "$root/build/fuzz/$target/corpus"
cd "$root/build/fuzz/$target"
cp "$seeds" corpus/seed
split --lines 1 "$seeds" corpus/line-
# Each line of a request input is a transaction, so long ones would leave time for very few.
[ "$target" = Requests ] && longest=400 || longest=4096
exec "$root/build/sanitize/bin/Fuzz$target" corpus -max_total_time="${2:-600}" -max_len=$longest -timeout=20 \
  -dict="$root/tools/fuzz/seeds/words.dict" -print_final_stats=1
