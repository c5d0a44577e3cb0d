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
# A new user's machine: the terminal installed with its settings and variables, no Quillbay yet.
term="$demo/hideterm"
mkdir -p "$demo/windows" "$term/upload" "$term/download" "$term/log"
cp "$root/build/release/hideterm" "$term/hideterm"
crlf() { sed 's/$/\r/'; }
crlf > "$demo/windows/hideterm.ini" <<INI
[Environment]
ExeDir=$term
LogPath=$term/log
UploadPath=$term/upload
DownloadPath=$term/download
ScriptPath=$term
INI
echo "ASCIINETID=QLB12345" | crlf > "$term/variable.txt"

# The first start, from the release folder into the program directory: it copies the release
# files and the patrol script, registers the host in the terminal and writes the settings.
QUILLBAY_WINDIR="$demo/windows" "$root/build/release/quillbay" --yes install --from "$root/build/release" \
  --to "$demo/tov" 2> "$demo/install.log"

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
  echo "the first start's messages: $demo/install.log"
  echo "the demo's settings: $demo/windows/quillbay.ini"
}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  report
  exec ./quillbay
fi
QT_QPA_PLATFORM=offscreen ./quillbay --screenshot "$demo/main-window.png"
report
echo "no display: the main window was drawn offscreen into $demo/main-window.png"
