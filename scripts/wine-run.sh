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
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$(dirname "$prefix")"
    # Programs started at once wait for the one that makes the prefix.
    flock "$prefix.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1'
fi
exec wine "$@"
