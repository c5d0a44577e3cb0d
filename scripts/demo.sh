#!/usr/bin/env bash
# Builds Quillbay, lays out a throw-away demo folder (system directory, program
# directory, terminal directories), runs a full patrol through `quillbay patrol`,
# and starts the program on it. Without a display it runs on the offscreen
# platform and writes a picture of the main window. Any step that fails ends it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Only what the demo runs: the program, the stand-in terminal, the help file, the release files.
"$root/scripts/build.sh" quillbay hideterm helpfile install_release_files

demo="$root/demo"
rm -rf "$demo"
mkdir -p "$demo/windows" "$demo/tov" "$demo/hideterm/upload" "$demo/hideterm/download" "$demo/hideterm/log"
cp -r "$root/build/release/." "$demo/tov/"
term="$demo/hideterm"
mv "$demo/tov/hideterm" "$term/hideterm"
crlf() { sed 's/$/\r/'; }
crlf > "$demo/windows/hideterm.ini" <<INI
[Environment]
ExeDir=$term
LogPath=$term/log
UploadPath=$term/upload
DownloadPath=$term/download
ScriptPath=$term
[HostList]
TOVASCII=1

[TOVASCII]
Baudrate=19200
DialNo=0334510101
DialNo2=0334510102
AutoZmodem = yes
ScriptFile=QUILBAY.SCR

[_NewHost]
TOVASCII=1
INI
echo "ASCIINETID=QLB12345" | crlf > "$term/variable.txt"
cp "$demo/tov/quilbay1.scr" "$term/quilbay.scr"

export QUILLBAY_WINDIR="$demo/windows"
export QUILLBAY_TODAY="${QUILLBAY_TODAY:-1997-04-15}"
cd "$demo/tov"

# A full patrol of two forums against the simulated service, as the patrol button runs it:
# the terminal started and followed, and what came home filed into the store.
arrived="$(./quillbay --yes patrol --forum FCOMM --forum FCHAT)"

report() {
  echo
  echo "what the patrol brought home (new base notes and responses per forum, mails, bulletins):"
  sed 's/^/  /' <<< "$arrived"
  echo "new arrivals (newrept.dat):"
  sed 's/^/  /' "$demo/tov/newrept.dat"
  echo "registered forums (ID, log name, title, schedule, last and next patrol):"
  ./quillbay forums | sed 's/^/  /'
  echo "the demo's settings: $demo/windows/quillbay.ini"
}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  report
  exec ./quillbay
fi
QT_QPA_PLATFORM=offscreen ./quillbay --screenshot "$demo/main-window.png"
report
echo "no display: the main window was drawn offscreen into $demo/main-window.png"
