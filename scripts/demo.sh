#!/usr/bin/env bash
# Builds Quillbay, lays out a throw-away demo folder (system directory, program
# directory, terminal directories), runs one connection and files what came home,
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

# One connection to the simulated service for two forums, and the captures filed into the store.
printf 'FCOMM,FCOMM.log\r\nFCHAT,FCHAT.log\r\nbye\r\n' > "$term/upload/tovforum.txt"
(cd "$term" && ./hideterm '"tovascii"')
filed="$(./quillbay --yes split "$term/log/FCOMM.log" "$term/log/FCHAT.log")"

report() {
  echo
  echo "fetched by the stand-in terminal into $term/log:"
  for capture in "$term"/log/*; do echo "  $(basename "$capture")  $(wc -l < "$capture") lines"; done
  echo "filed into the store in $demo/tov (base notes and responses per forum):"
  sed 's/^/  /' <<< "$filed"
  echo "  (mail and information captures stay in the log folder: their filing comes with the patrol)"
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
