#!/bin/sh
# Runs a program of the Windows build under Wine as on a Japanese Windows: in
# the build's own prefix (made on first use), with Wine's ANSI code page 932
# (it follows the Unix locale ja_JP.UTF-8, which must exist).
#   scripts/wine-run.sh PREFIX PROGRAM [ARGS...]
set -eu
prefix="$1"
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
# No .NET or browser engine to install into a fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Made once, whole, before any program runs in it: programs started at once wait
# for the one that makes it, and a prefix once made is never made again.
if [ ! -e "$prefix.made" ]; then
    mkdir -p "$(dirname "$prefix")"
    flock "$prefix.lock" sh -c '[ -e "$WINEPREFIX.made" ] ||
        { wineboot -i >/dev/null 2>&1 && wineserver -w && touch "$WINEPREFIX.made"; }'
fi
exec wine "$@"
