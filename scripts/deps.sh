#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when any is missing
# (python3: its mail parser reads the export back in the tests).
#   scripts/deps.sh            the Linux build
#   scripts/deps.sh windows    and the Windows build: MinGW-w64, GoogleTest's sources, Wine with
#                              its fonts, the Japanese locale it runs the programs in, and the
#                              virtual display and tools its window tests use
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libfontconfig-dev fonts-ipafont-gothic lhasa python3)
if [ "${1:-}" = "windows" ]; then
  packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine locales xvfb imagemagick xdotool)
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# Wine takes its ANSI code page from the Unix locale: 932 under ja_JP.UTF-8, which must exist.
if [ "${1:-}" = "windows" ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
  echo "generating the locale ja_JP.UTF-8"
  $sudo sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
