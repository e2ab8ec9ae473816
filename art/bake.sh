#!/usr/bin/env bash
# Bakes Resources/ from the sources in art/: all of them, or the folders and files named.
set -euo pipefail
art=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../scripts/packages.sh
source "$art/../scripts/packages.sh"

pictures=()
sound=$(($# == 0))
for source in "$@"; do
    if [[ $(realpath "$source") == "$art/sound" ]]; then sound=1; else pictures+=("$source"); fi
done

if (($# == 0 || ${#pictures[@]})); then
    ensure_packages librsvg2-bin fontconfig python3-pil python3-numpy python3-lxml
    /usr/bin/python3 "$art/bake.py" "${pictures[@]}"
fi
if ((sound)); then
    "$art/sound/bake.sh"
fi
