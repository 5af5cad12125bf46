#!/usr/bin/env bash
# Checks the sources with clang-format and clang-tidy; docs/architecture.md names the packages.
#   tools/lint.sh [FILE OR FOLDER...]      everything by default; JOBS sets how many files are checked at once
set -euo pipefail
cd "$(dirname "$0")/.."
llvm=${LLVM_VERSION:-22}
[ $# -gt 0 ] || set -- src tools tests

sources() { find "$@" -name '*.cpp' -o -name '*.h'; }
status=0
sources "$@" | xargs clang-format --dry-run --Werror || status=1

# clang cannot read the header that g++ precompiles, so it makes its own, and every file gets the same flags.
read -ra libraries < <(pkg-config --cflags-only-I sdl2 librsvg-2.0 stb | sed 's/-I/-isystem/g')
flags=(-std=c++20 -Isrc -Itools -Itests "${libraries[@]}")
header=build/CMakeFiles/precompiled.dir/cmake_pch.hxx
[ -f "$header" ] || cmake -S . -B build -G Ninja >/dev/null
"clang++-$llvm" "${flags[@]}" -w -fpch-instantiate-templates -x c++-header "$header" -o build/lint.pch

sources "$@" | grep '\.cpp$' | xargs -r -P "${JOBS:-$(nproc)}" -I{} \
  "clang-tidy-$llvm" --quiet {} -- "${flags[@]}" -include-pch build/lint.pch || status=1
exit $status
