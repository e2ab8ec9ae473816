#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/build.sh"

{
    ensure_packages "${game_packages[@]}"
    configure_game
    build velvetine
} >&2
exec "$root/build/velvetine" "$@"
