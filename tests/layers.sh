#!/usr/bin/env bash
# Includes run downwards only, through the layers of docs/architecture.md. Prints each one that does not.
set -uo pipefail
cd "$(dirname "$0")/.."

# The first pattern that fits a path gives its layer. Layers of one number may not include each other.
awk_program='
function layer(path) {
  if (path ~ /^engine\//) return "0 engine"
  if (path ~ /^(state\/config|online\/protocol)\//) return "1 records"
  if (path ~ /^backend\//) return "2 backend"
  if (path ~ /^(frame|state|battle|online|castle|campaign|store|tutorial|devtools)\//) return "2 game"
  if (path ~ /^scenes\//) return "3 scenes"
  if (path ~ /^app\//) return "4 app"
  return "9 unknown"
}
function refuse(why) { print FILENAME ":" FNR ": " why; failed = 1 }

FNR == 1 { own = layer(substr(FILENAME, length("src/") + 1)) }
!/^ *# *include/ { next }
/[<"](SDL|curl\/)/ && FILENAME !~ /^src\/engine\// { refuse("only the engine includes SDL or curl"); next }
FILENAME !~ /^src\// || !/"/ { next }
{
  split($0, quoted, "\"")
  used = layer(quoted[2])
  if (own ~ /unknown/ || used ~ /unknown/) refuse("this file or " quoted[2] " lies in no layer")
  else if (used != own && used + 0 >= own + 0) refuse(substr(own, 3) " may not include " quoted[2])
  else if (own ~ /scenes/ && used ~ /backend/) refuse("only the app includes the backend")
}
END { exit failed }'

find src tools tests \( -name '*.h' -o -name '*.cpp' \) -exec awk "$awk_program" {} +
