#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds every program and runs all tests.
# It needs no display and no sound device. Options go to CTest, such as -R Spa.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/build.sh"

ensure_packages "${game_packages[@]}" "${test_packages[@]}"
echo "Checking the formatting..."
(cd "$root" && find engine Classes desktop jni tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror)
configure_all
build all
ctest --test-dir "$root/build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
