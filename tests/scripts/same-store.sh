#!/usr/bin/env bash
# Both systems give the same store: one generated world of the simulated service,
# patrolled by the Linux programs and by the Windows programs under Wine, each
# installed into a program directory whose path holds Japanese characters and a
# blank, then read (view), searched and exported; what the commands wrote must
# be the same, and every file of the two program directories byte for byte the
# same (the program itself aside, and with each directory's own path, where a
# file names it, read as "<TOV>" with slashes).
#   tests/scripts/same-store.sh LINUX-BUILD WINDOWS-BUILD
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
linux="$(cd "$1" && pwd)"
windows="$(cd "$2" && pwd)"
work="$(mktemp -d /tmp/quillbay-same-store.XXXXXX)"
# What the programs said is shown when a step fails.
trap 'status=$?; [ $status -eq 0 ] || cat "$work"/*.log >&2 2>/dev/null; [ -n "${QUILLBAY_SAME_STORE_KEEP:-}" ] || rm -rf "$work"' EXIT
export QUILLBAY_TODAY=1997-04-15

"$linux/tools/quillbay-service" generate "$work/world" --seed 4 --forums 6 --notes 1500 --members 30 \
  --mails 12 --bulletins 4 --libraries 0
forums=($(LC_ALL=C cut -d'"' -f2 "$work/world/forums.txt"))

# The terminal's files are CP932 with CR LF, as every file the program reads.
crlf() { sed 's/$/\r/' | iconv -f UTF-8 -t CP932; }
# The Windows spelling of a Unix path under Wine (drive Z: is the Unix root).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# patrol SYSTEM: lays out a machine, installs, registers every forum, patrols.
patrol() {
  local system="$1" base="$work/$1/はなこ テスト" run path program
  mkdir -p "$base/windows" "$base/hideterm/upload" "$base/hideterm/download" "$base/hideterm/log"
  cp -r "$work/world" "$base/service"
  if [ "$system" = linux ]; then
    release="$linux/release"
    program="quillbay"
    run() { "$@"; }
    path() { printf '%s' "$1"; }
  else
    release="$windows/release"
    program="quillbay.exe"
    run() { "$root/scripts/wine-run.sh" "$windows/wine" "$@"; }
    path() { windows_path "$1"; }
  fi
  cp "$release/$(basename "$(ls "$release"/hideterm*)")" "$base/hideterm/"
  crlf > "$base/windows/hideterm.ini" <<INI
[Environment]
ExeDir=$(path "$base/hideterm")
LogPath=$(path "$base/hideterm/log")
UploadPath=$(path "$base/hideterm/upload")
DownloadPath=$(path "$base/hideterm/download")
ScriptPath=$(path "$base/hideterm")
INI
  echo "ASCIINETID=QLB12345" | crlf > "$base/hideterm/variable.txt"
  export QUILLBAY_WINDIR="$(path "$base/windows")" QUILLBAY_SERVICE_DIR="$(path "$base/service")"
  run "$release/$program" --yes install --from "$(path "$release")" --to "$(path "$base/tov")" 2> "$work/$system.log"
  cd "$base/tov"
  run "./$program" forums add "${forums[@]}" >> "$work/$system.log" 2>&1
  for forum in "${forums[@]}"; do run "./$program" schedule set "$forum" daily >> "$work/$system.log" 2>&1; done
  run "./$program" --yes patrol > "$work/$system.out" 2>> "$work/$system.log"
  # What the member then does with the store: read a forum, search it, export it.
  run "./$program" view "${forums[0]}/${forums[0]}.log" "${forums[0]}" --text >> "$work/$system.out" 2>> "$work/$system.log"
  run "./$program" search "話題" >> "$work/$system.out" 2>> "$work/$system.log"
  run "./$program" export mbox "$(path "$base/export.mbox")" --mail >> "$work/$system.log" 2>&1
  cp "$base/export.mbox" "$work/$system.mbox"
  cd "$work"
}

patrol linux
patrol windows
for what in out mbox; do
  if ! cmp -s "$work/linux.$what" "$work/windows.$what"; then
    echo "same-store: what the commands wrote differs ($what):" >&2
    diff "$work/linux.$what" "$work/windows.$what" | head -20 >&2 || true
    exit 1
  fi
done
python3 - "$work/linux/はなこ テスト/tov" "$work/windows/はなこ テスト/tov" \
  "$(windows_path "$work/windows/はなこ テスト/tov")" <<'PY'
import os, re, sys
linux, windows, windows_spelling = sys.argv[1:4]
programs = {"quillbay", "quillbay.exe"}

def files(top):
    found = {}
    for folder, _, names in os.walk(top):
        for name in names:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, top)
            if relative not in programs:
                found[relative] = open(path, "rb").read()
    return found

def own_path(data, spelling, windows):
    # The directory's own path, and a path below it, read the same on both systems.
    prefix = spelling.encode("cp932")
    if windows:
        return re.sub(re.escape(prefix) + rb"[\x21-\x7e]*",
                      lambda m: b"<TOV>" + m.group(0)[len(prefix):].replace(b"\\", b"/"), data)
    return data.replace(prefix, b"<TOV>")

a, b = files(linux), files(windows)
problems = [f"only on Linux: {n}" for n in sorted(a.keys() - b.keys())]
problems += [f"only on Windows: {n}" for n in sorted(b.keys() - a.keys())]
for name in sorted(a.keys() & b.keys()):
    if own_path(a[name], linux, False) != own_path(b[name], windows_spelling, True):
        problems.append(f"differs: {name}")
if len(a) < 20:
    problems.append(f"only {len(a)} files: the patrol brought nothing home")
for problem in problems:
    print("same-store: " + problem, file=sys.stderr)
print(f"same-store: {len(a)} files, the same on Linux and under Wine" if not problems else "", end="")
sys.exit(1 if problems else 0)
PY
echo
