#!/usr/bin/env bash
# Builds Quillbay, lays out a throw-away demo folder (system directory, program
# directory, terminal directories), runs a full patrol through `quillbay patrol`,
# and starts the program on it. Without a display it runs on the offscreen
# platform and writes a picture of the main window. Any step that fails ends it.
#   scripts/demo.sh             the Linux programs, in demo/
#   scripts/demo.sh --windows   the Windows programs under Wine, in demo-windows/ (the same
#                               patrol and report; the desktop program comes with the Windows
#                               front end)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
windows=false
[ "${1:-}" = "--windows" ] && windows=true
# Only what the demo runs: the program, the stand-in terminal, the help file, the release files.
if $windows; then
  "$root/scripts/build-windows.sh" quillbay hideterm helpfile install_release_files
  demo="$root/demo-windows"
  release="$root/build-windows/release"
  program=quillbay.exe
  run() { "$root/scripts/wine-run.sh" "$root/build-windows/wine" "$@"; }
  # A Unix path as the Windows programs see it under Wine (drive Z: is the Unix root).
  path() { printf 'Z:%s' "${1//\//\\}"; }
else
  "$root/scripts/build.sh" quillbay hideterm helpfile install_release_files
  demo="$root/demo"
  release="$root/build/release"
  program=quillbay
  run() { "$@"; }
  path() { printf '%s' "$1"; }
fi
terminal="${program/quillbay/hideterm}"

rm -rf "$demo"
# A new user's machine: the terminal installed with its settings and variables, no Quillbay yet.
term="$demo/hideterm"
mkdir -p "$demo/windows" "$term/upload" "$term/download" "$term/log"
cp "$release/$terminal" "$term/$terminal"
# The terminal's files are CP932 with CR LF.
crlf() { sed 's/$/\r/' | iconv -f UTF-8 -t CP932; }
crlf > "$demo/windows/hideterm.ini" <<INI
[Environment]
ExeDir=$(path "$term")
LogPath=$(path "$term/log")
UploadPath=$(path "$term/upload")
DownloadPath=$(path "$term/download")
ScriptPath=$(path "$term")
INI
echo "ASCIINETID=QLB12345" | crlf > "$term/variable.txt"

# The first start, from the release folder into the program directory: it copies the release
# files and the patrol script, registers the host in the terminal and writes the settings.
QUILLBAY_WINDIR="$(path "$demo/windows")" run "$release/$program" --yes install --from "$(path "$release")" \
  --to "$(path "$demo/tov")" 2> "$demo/install.log"

export QUILLBAY_WINDIR="$(path "$demo/windows")"
export QUILLBAY_TODAY="${QUILLBAY_TODAY:-1997-04-15}"
cd "$demo/tov"
quillbay() { run "./$program" "$@"; }

# Two forums registered online (their base-note indexes fetched) and patrolled every day.
quillbay forums add FCOMM FCHAT
quillbay schedule set FCOMM daily
quillbay schedule set FCHAT daily

# A full patrol of the due forums against the simulated service, as the patrol button runs it:
# the terminal started and followed, and what came home filed into the store.
arrived="$(quillbay --yes patrol)"

report() {
  echo
  echo "what the patrol brought home (new base notes and responses per forum, mails, bulletins):"
  sed 's/^/  /' <<< "$arrived"
  echo "new arrivals (newrept.dat):"
  iconv -f CP932 -t UTF-8 "$demo/tov/newrept.dat" | sed 's/^/  /'
  echo "registered forums (ID, log name, title, schedule, last and next patrol):"
  quillbay forums | sed 's/^/  /'
  echo "the first start's messages: $demo/install.log"
  echo "the demo's settings: $demo/windows/quillbay.ini"
}

next_steps() {
  echo
  echo "try next, as the member on the day after (read what came, answer, send):"
  if $windows; then
    echo "  cd '$demo/tov' && export QUILLBAY_WINDIR='$QUILLBAY_WINDIR' QUILLBAY_TODAY=1997-04-16"
    echo "  alias quillbay=\"'$root/scripts/wine-run.sh' '$root/build-windows/wine' ./quillbay.exe\""
  else
    echo "  cd '$demo/tov' && export QUILLBAY_WINDIR='$demo/windows' QUILLBAY_TODAY=1997-04-16"
    echo "  alias quillbay=./quillbay"
  fi
  echo "  quillbay view FCHAT/FCHAT.log FCHAT --text                 read the forum FCHAT"
  echo "  quillbay mail                                              list the mails that came"
  echo "  echo 'ほうじ茶派です。' | quillbay queue res FCHAT 1 -      answer base note 1 of FCHAT"
  echo "  quillbay patrol                                            send it and bring home what is new"
}

if $windows; then
  report
  echo "the desktop program is quillbay.exe without a command (scripts/desktop-windows.sh works its windows under Wine on a virtual display)"
  next_steps
  exit 0
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  report
  next_steps
  exec ./quillbay
fi
QT_QPA_PLATFORM=offscreen ./quillbay --screenshot "$demo/main-window.png"
report
echo "no display: the main window was drawn offscreen into $demo/main-window.png"
next_steps
