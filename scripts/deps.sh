#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, when it is missing;
# clang builds the test host that uses the installed package; rsvg-convert
# (librsvg2-bin) renders the drawing tests' SVG files, with a Korean font
# (fonts-nanum) for their texts.
set -euo pipefail

packages=(cmake g++ clang make libgtest-dev libgmock-dev libbenchmark-dev libxlsxwriter-dev zlib1g-dev pkg-config
  librsvg2-bin fonts-nanum)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
