#!/usr/bin/env bash
# Fuzzes the readers of text from outside the game under the address and undefined-behaviour
# sanitizers: the banner size, the user's folders file and the settings file. Each runs for SECONDS
# (60 unless given), or only the one named, and keeps its corpus in build/fuzz. It needs clang.
#     scripts/fuzz.sh [SECONDS [BannerText|UserDirs|Settings]]
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
seconds=${1:-60}
only=${2:-}
out=$root/build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
    -I"$root" -I"$root/Classes" -DVELVETINE_INSTALLED_ASSETS='"."')

# Usage: fuzz NAME SEED SOURCE...
fuzz() {
    local name=$1 seed=$2
    if [[ -n $only && $only != "$name" ]]; then
        return
    fi
    clang++ "${flags[@]}" -o "$out/$name" "${@:3}"
    mkdir -p "$out/$name-corpus"
    printf '%s' "$seed" >"$out/$name-corpus/seed"
    "$out/$name" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        "$out/$name-corpus"
}

engine_text=("$root/engine/base/Log.cpp" "$root/engine/base/Text.cpp" "$root/engine/files/Files.cpp")
fuzz BannerText 91 "$root/tools/fuzz/BannerTextFuzz.cpp" "$root/Classes/app/BannerText.cpp"
fuzz UserDirs $'# set by hand\nXDG_PICTURES_DIR="$HOME/Pictures"\nXDG_MUSIC_DIR="/x"\n' \
    "$root/tools/fuzz/UserDirsFuzz.cpp" "$root/desktop/Folders.cpp" "${engine_text[@]}"
fuzz Settings '{"a": "b", "b": true, "c": 1, "d": 1.5, "e": null}' \
    "$root/tools/fuzz/SettingsFuzz.cpp" "$root/engine/files/Settings.cpp" "${engine_text[@]}"
