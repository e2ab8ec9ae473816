#!/usr/bin/env bash
# Checks the replay driver from outside, as the programs that rely on it do.
# Usage: replay.sh REPLAY_DRIVER ASSET_FOLDER
set -euo pipefail
replay=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# Plays a script, and fails unless the run ends with that status.
play() {
    local wanted=$1 script=$2 status=0
    shift 2
    printf '%b' "$script" | "$replay" "$@" >"$work/out" 2>"$work/err" || status=$?
    ((status == wanted)) || fail "status $status for: $script $(cat "$work/err")"
}

said() { grep -qF "$2" "$work/$1" || fail "it never said: $2"; }

script="# a comment\n\ntap 398 177 # play\nwait 30\ntap 457 400\ncallback saveShareCallback\nstate\nshot $work/a b.png\n"
play 0 "$script" --seed 5 --frame 300x500
said out '{"t":0.0,"event":"host","method":"call_multilang","text":"13"}'
said out '"event":"music","file":"main screen.mp3"}'
said out '"event":"sound","file":"velvetine.mp3","loop":false}'
said out '"event":"log","text":"Sharing Done"}'
said out '"event":"state","input":true,"nodes":'
[[ $(grep -c '"event":"done"' "$work/out") == 6 ]] || fail "not one answer for each command"
mv "$work/out" "$work/first"
mv "$work/a b.png" "$work/first.png"
play 0 "$script" --seed 5 --frame 300x500
cmp "$work/out" "$work/first"
cmp "$work/a b.png" "$work/first.png"

for line in "dance" "wait" "wait -1" "tap 1 nan" "tap 1 2 3" "down 1 2 x" "callback Nobody" "set a 1.5"; do
    play 2 "wait 0\n$line\nstate\n"
    said err "line 2: "
done

cp -rs "$(readlink -f "$2")" "$work/assets"
rm "$work/assets/play_portrait.png"
play 1 "wait 1\nshot $work/b.png\n" --assets "$work/assets"
said err "play_portrait.png"

# A program can play: each answer comes before the next line is written.
coproc "$replay"
echo "wait 1" >&"${COPROC[1]}"
timeout 30 grep -qm1 '"event":"done"' <&"${COPROC[0]}" || fail "no answer while the input is open"
