#!/usr/bin/env bash
# Installs the game, starts it in a real window, and clicks from the splash into the spa and back.
# Usage: xvfb-run window.sh BUILD_FOLDER
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_CONFIG_HOME SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    cat "$work/log"
    exit 1
}

cmake --install "$1" --prefix "$work/installed" >/dev/null
game=$work/installed/bin/velvetine
cd /

# Each of these must end with one line that says why.
refuses() {
    local reason=$1
    shift
    ! "$@" 2>"$work/log" || fail "$* started"
    [[ $(wc -l <"$work/log") == 1 ]] && grep -q "$reason" "$work/log" || fail "$* did not say: $reason"
}
refuses "not expected" "$game" --colour
refuses "not a size" "$game" --size 0x0
refuses "no asset folder" "$game" --assets "$work/nowhere"
refuses "no assets in" "$game" --assets "$work"
refuses "display" env -u DISPLAY "$game"

"$game" --size 384x640 --verbose 2>"$work/log" &
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velvetine$')

# Repeats a command until the log has shown a line that many times.
until_logged() {
    local line=$1 times=$2
    shift 2
    for _ in {1..240}; do
        (($(grep -cF "$line" "$work/log") < times)) || return 0
        "$@"
        sleep 0.25
    done
    fail "never logged: $line"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

until_logged "sendScreen(Velvetine_MainScreen)" 1 click 199 529
until_logged "sendScreen(Velvetine_Level_screen)" 1 click 92 259
until_logged "sendScreen(Velvetine_Spa_View)" 1 click 85 394
xdotool windowfocus "$window"
until_logged "sendScreen(Velvetine_Level_screen)" 2 xdotool key Escape

kill -TERM %%
wait %% || fail "it did not end cleanly"
! grep -E '^(error|warning):' "$work/log" || fail "it complained"
[[ -f $work/.local/share/velvetine/settings.json ]] || fail "no settings where XDG says"
