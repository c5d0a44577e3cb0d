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

# Two forums registered online (their base-note indexes fetched) and patrolled every day.
./quillbay forums add FCOMM FCHAT
./quillbay schedule set FCOMM daily
./quillbay schedule set FCHAT daily

# A full patrol of the due forums against the simulated service, as the patrol button runs it:
# the terminal started and followed, and what came home filed into the store.
arrived="$(./quillbay --yes patrol)"

report() {
  echo
  echo "what the patrol brought home (new base notes and responses per forum, mails, bulletins):"
  sed 's/^/  /' <<< "$arrived"
  echo "new arrivals (newrept.dat):"
  sed 's/^/  /' "$demo/tov/newrept.dat"
  echo "registered forums (ID, log name, title, schedule, last and next patrol):"
  ./quillbay forums | sed 's/^/  /'
  echo "the first start's messages: $demo/install.log"
  echo "the demo's settings: $demo/windows/quillbay.ini"
}

next_steps() {
  echo
  echo "try next, as the member on the day after (read what came, answer, send):"
  echo "  cd '$demo/tov' && export QUILLBAY_WINDIR='$demo/windows' QUILLBAY_TODAY=1997-04-16"
  echo "  ./quillbay view FCHAT/FCHAT.log FCHAT --text                 read the forum FCHAT"
  echo "  ./quillbay mail                                              list the mails that came"
  echo "  echo 'ほうじ茶派です。' | ./quillbay queue res FCHAT 1 -      answer base note 1 of FCHAT"
  echo "  ./quillbay patrol                                            send it and bring home what is new"
}

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  report
  next_steps
  exec ./quillbay
fi
QT_QPA_PLATFORM=offscreen ./quillbay --screenshot "$demo/main-window.png"
report
echo "no display: the main window was drawn offscreen into $demo/main-window.png"
next_steps
