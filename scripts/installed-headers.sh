#!/usr/bin/env bash
# Every header installed under PREFIX compiles alone, as a host's first
# include, against the installed headers only; none of the library's own
# helpers (the *Internal.h headers, the floor folders design/ and sheet/)
# is installed. Usage: bash scripts/installed-headers.sh PREFIX [CXX]
# (CXX defaults to $CXX, else c++). Ends with "headers: N failure(s)".
set -uo pipefail
prefix="${1:?usage: installed-headers.sh PREFIX [CXX]}"
cxx="${2:-${CXX:-c++}}"
inc="$prefix/include/rcdesign"
failures=0
if [ ! -d "$inc" ]; then
  echo "no headers installed under $inc"
  echo "headers: 1 failure(s)"
  exit 1
fi
while IFS= read -r helper; do
  echo "installed, but the library's own: ${helper#"$inc"/}"
  failures=$((failures + 1))
done < <(find "$inc" \( -name '*Internal.h' -o -path "$inc/design/*" -o -path "$inc/sheet/*" \) -type f | sort)
count=0
while IFS= read -r header; do
  rel="${header#"$inc"/}"
  count=$((count + 1))
  if ! out="$(printf '#include "%s"\n' "$rel" |
    "$cxx" -std=c++17 -ffp-contract=off -fsyntax-only -Wall -Wextra -I"$inc" -I"$inc/module" -x c++ - 2>&1)"; then
    echo "does not compile alone: $rel"
    echo "$out" | head -5
    failures=$((failures + 1))
  fi
done < <(find "$inc" -name '*.h' -type f | sort)
echo "$count installed headers, each compiled alone with $cxx"
echo "headers: $failures failure(s)"
[ "$failures" -eq 0 ]
