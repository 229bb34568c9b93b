#!/usr/bin/env bash
# Builds the library and the demo host and runs it: the sample members are
# checked, each one's check summary shown under its heading, and with a
# member name the whole sheet of that member; the files go to demo-output/.
# The last line counts the members checked and passed and names the folder.
#   bash scripts/demo.sh [build-dir] [output-dir] [member]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
dir="${1:-build}"
out="${2:-demo-output}"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRCDESIGN_BUILD_EXAMPLES=ON
cmake --build "$dir" -j"$(nproc)" --target rcdesign_demo
exec "$dir/examples/rcdesign_demo" "$out" ${3:+"$3"}
