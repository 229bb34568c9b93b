#!/usr/bin/env bash
# Builds the library and the demo host and runs it: the sample columns and
# beams are checked, their check summaries shown, and with a member name the
# whole sheet of that member; the files go to demo-output/.
#   bash scripts/demo.sh [build-dir] [output-dir] [member]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir="${1:-build}"
out="${2:-demo-output}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRCDESIGN_BUILD_EXAMPLES=ON
cmake --build "$dir" -j"$(nproc)" --target rcdesign_demo
"$dir/examples/rcdesign_demo" "$out" ${3:+"$3"}
echo
echo "Calculation sheets (code page 949 text): $(pwd)/$out/*.txt"
echo "Drawings (SVG: interaction diagrams, column, wall and beam sections): $(pwd)/$out/*.svg"
echo "Worksheets (one sheet of cells per member, flowing text on Sheet1): $(pwd)/$out/*.xlsx"
