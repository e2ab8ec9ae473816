#!/usr/bin/env bash
# Runs the tests under the address and undefined-behaviour sanitizers, with a million events for the
# random player, and then the tests that use threads under the thread sanitizer.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/build.sh"
ensure_packages "${game_packages[@]}" "${test_packages[@]}"

# Usage: test_under SANITIZERS CTEST_OPTION...
test_under() {
    local folder=$root/build/sanitize-${1%%,*}
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING -DVELVETINE_SANITIZE="$1"
    cmake --build "$folder" --target velvetine-tests
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

# For each of the player's eight seeds. The tests left out start programs that are not built here.
VELVETINE_RANDOM_EVENTS=125000 test_under address,undefined -LE program
# Mesa's own threads are not built for this sanitizer, so it draws without them.
LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true test_under thread -R Thread -LE program
