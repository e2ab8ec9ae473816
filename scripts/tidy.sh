#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, on everything but the tests.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/build.sh"

ensure_packages "${game_packages[@]}" "${test_packages[@]}" clang-tidy-16
configure_all
build velvetine
cd "$root"
find engine Classes desktop jni tools -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy-16 -p build --quiet
echo "clang-tidy found nothing"
