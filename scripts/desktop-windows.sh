#!/usr/bin/env bash
# The desktop program on Windows, worked as a member works it: quillbay.exe and
# the stand-in terminal hideterm.exe installed under Wine on a virtual display
# (C:\TOV, C:\HIDETERM), two forums registered, then the real windows driven
# with xdotool: the patrol dialog opened and a patrol started against the
# simulated service, the mail it brought read, the new arrivals opened, a
# message read and a response written, and the program closed. The response
# must be waiting in the outbox (comment.dat) at the end.
#   scripts/desktop-windows.sh [BUILD]   (BUILD: the Windows build folder, build-windows)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
release="$build/release"
for program in quillbay.exe hideterm.exe; do
    [ -f "$release/$program" ] || { echo "desktop-windows: no $release/$program (build the Windows release first)" >&2; exit 1; }
done

. "$root/scripts/wine-desktop.sh"
trap wine_desktop_stop EXIT
wine_desktop_start "$build" desktop
export QUILLBAY_TODAY=1997-04-15

step() { echo "desktop-windows: $*"; }
fail() {
    echo "desktop-windows: $*" >&2
    import -window root "$build/desktop-windows-failed.png" 2>/dev/null || true
    echo "desktop-windows: the screen is in $build/desktop-windows-failed.png" >&2
    exit 1
}

# The visible window of that title; waits up to 20 s for it.
window() {
    local id
    for _ in $(seq 100); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1)" || true
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    fail "the window 「$1」 did not open"
}
# Keys to the window, which gets the keyboard first.
keys() {
    local id="$1"
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key "$@"
    sleep 0.5
}
# Keys to the window of that title once it is open.
on() {
    local title="$1" id
    shift
    id="$(window "$title")"
    keys "$id" "$@"
}
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "the window 「$1」 did not close"
}
# The titles of the visible windows, one a line (a message box has none).
shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        [ "$(xdotool getwindowgeometry "$id" | grep -o '[0-9]*x[0-9]*$')" = "$screen" ] && continue
        echo "[$(xdotool getwindowname "$id")] $id"
    done
}
screen=1280x1024
# What the end of a patrol opens before the new arrivals (the mail and
# bulletins it brought, a message box for each kind that brought none) is
# answered or closed, until the new arrivals are shown.
until_arrivals() {
    local line id alone=0
    for _ in $(seq 300); do
        line="$(shown | grep -v '^\[Quillbay for ASCII net\]' | grep -v '^\[巡回経過表示\]' |
                grep -v '^\[最新のアクセス結果を参照\]' | head -1)" || true
        id="${line##* }"
        case "$line" in
            "")
                if shown | grep -q '^\[最新のアクセス結果を参照\]'; then
                    alone=$((alone + 1))
                    [ "$alone" -ge 5 ] && return
                fi
                ;;
            "[電子メールの表示] "* | "[インフォメーションの表示] "*) keys "$id" Escape ;;
            "[電子メールの選択] "* | "[インフォメーションの選択] "*) keys "$id" alt+c ;;
            *) keys "$id" Return ;;  # a message box
        esac
        sleep 0.2
    done
    fail "the new arrivals did not open after the patrol"
}

step "a member's machine: the terminal in C:\\HIDETERM, Quillbay installed into C:\\TOV"
drive="$WINEPREFIX/drive_c"
term="$drive/HIDETERM"
mkdir -p "$term/UPLOAD" "$term/DOWNLOAD" "$term/LOG"
cp "$release/hideterm.exe" "$term/"
crlf() { sed 's/$/\r/'; }
crlf >"$drive/windows/hideterm.ini" <<'INI'
[Environment]
ExeDir=C:\HIDETERM
LogPath=C:\HIDETERM\LOG
UploadPath=C:\HIDETERM\UPLOAD
DownloadPath=C:\HIDETERM\DOWNLOAD
ScriptPath=C:\HIDETERM
INI
echo "ASCIINETID=QLB12345" | crlf >"$term/variable.txt"
(cd "$drive" && wine "$release/quillbay.exe" --yes install --from "$(winepath -w "$release")" --to 'C:\TOV' >/dev/null 2>&1)
cd "$drive/TOV"
wine ./quillbay.exe forums add FCOMM FCHAT >/dev/null
wine ./quillbay.exe schedule set FCOMM daily >/dev/null
wine ./quillbay.exe schedule set FCHAT daily >/dev/null

step "the desktop program starts"
wine ./quillbay.exe >"$build/desktop-windows.log" 2>&1 &
main="$(window "Quillbay for ASCII net")"

step "the patrol dialog (Ctrl+A) starts a patrol (ASCII netに接続)"
keys "$main" ctrl+a
on "今回巡回する内容" alt+a
gone "今回巡回する内容"
step "what the patrol brought is shown, then the new arrivals"
until_arrivals

step "a forum of the new arrivals (FCOMM, after the mail and the bulletins), a base note, a response read"
on "最新のアクセス結果を参照" Home Down Down alt+s
on "ベースノートの選択" alt+s
on "レスポンスの選択" Down alt+s
on "発言の内容" alt+r
step "a response written and queued"
id="$(window "レスポンスの作成")"
xdotool windowfocus --sync "$id"
xdotool type --delay 150 "ノイズフィルタで直りました。"
sleep 0.5
keys "$id" alt+u
gone "レスポンスの作成"

step "the windows closed, then the program (Ctrl+Q)"
on "発言の内容" alt+e
on "レスポンスの選択" alt+c
on "ベースノートの選択" alt+c
on "最新のアクセス結果を参照" alt+c
keys "$main" ctrl+q
for _ in $(seq 50); do
    pgrep -f 'TOV\\quillbay.exe|\./quillbay.exe' >/dev/null || break
    line="$(shown | grep -v '^\[Quillbay for ASCII net\]' | head -1)" || true
    [ -n "$line" ] && keys "${line##* }" Return  # 終了しますか?
    sleep 0.2
done
pgrep -f '\./quillbay.exe' >/dev/null && fail "the program did not end"

step "the response waits in the outbox"
record="$(iconv -f CP932 -t UTF-8 comment.dat | grep '^"FCOMM","RES"')" || fail "comment.dat holds no response to FCOMM: $(iconv -f CP932 -t UTF-8 comment.dat)"
echo "  $record"
file="$(sed -E 's/.*,"([^"]*)","[^"]*"\r?$/\1/' <<<"$record")"
iconv -f CP932 -t UTF-8 "comment/$file" 2>/dev/null | grep -q 'ノイズフィルタで直りました。' ||
    iconv -f CP932 -t UTF-8 "$file" 2>/dev/null | grep -q 'ノイズフィルタで直りました。' ||
    fail "the response file $file does not hold what was typed"
step "passed"
