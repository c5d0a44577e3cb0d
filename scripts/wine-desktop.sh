#!/usr/bin/env bash
# Sourced by the scripts that run the Windows desktop program under Wine: a
# virtual display (Xvfb) and a Wine prefix made fresh in the build folder as on
# a Japanese Windows (LANG=ja_JP.UTF-8, so its code page is 932 and "MS Shell
# Dlg" draws with the installed Japanese font). Without a window manager Wine
# draws its own captions ("Managed"="N"), which also spares a wait whenever a
# window closes.
#   . scripts/wine-desktop.sh; wine_desktop_start BUILD_DIR NAME; ...; wine_desktop_stop
# (the prefix is BUILD_DIR/wine-NAME, so that scripts run side by side)

# What the Windows build needs, with Wine's own fonts (Marlett draws the caption buttons).
wine_desktop_install() {
    "$(dirname "${BASH_SOURCE[0]}")/deps.sh" windows
}

wine_desktop_start() {
    local build="$1" name="$2"
    wine_desktop_install
    export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 WINEDEBUG=-all WINEARCH=win64
    export WINEPREFIX="$build/wine-$name"
    # Xvfb takes a free display and says which.
    local number="$build/wine-$name.display"
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    WINE_DESKTOP_XVFB=$!
    for _ in $(seq 100); do
        [ -s "$number" ] && break
        sleep 0.1
    done
    [ -s "$number" ] || { echo "wine-desktop: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -1 "$number")"
    rm -rf "$WINEPREFIX"
    # No .NET or browser engine to install into the fresh prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    wineboot -i >/dev/null 2>&1
    # The caption buttons draw with Wine's Marlett, which a Japanese prefix does not find by itself.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
}

wine_desktop_stop() {
    wineserver -k 2>/dev/null || true
    [ -n "${WINE_DESKTOP_XVFB:-}" ] && kill "$WINE_DESKTOP_XVFB" 2>/dev/null || true
    WINE_DESKTOP_XVFB=""
}
