#!/usr/bin/env bash
# Installs the game to a fresh prefix and checks what a desktop and a packager expect of it: a valid
# menu entry and metainfo, the icon at every size, and every licence that the credits cite.
# Usage: install.sh BUILD_FOLDER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

cmake --install "$1" --prefix "$work/prefix" >/dev/null
share=$work/prefix/share
id=org.velvetine.Velvetine

desktop-file-validate "$share/applications/$id.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the menu entry names another icon"

for size in 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x$size/apps/$id.png
    [[ -f $icon ]] || fail "no icon of $size"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is $(file -b "$icon")"
done

# The credits cite their licences as paths beside themselves, in brackets and backticks.
credits=$share/doc/velvetine/CREDITS.md
[[ -f $credits ]] || fail "no credits"
cited=$(grep -o '(`[^`]*\.txt`)' "$credits" | tr -d '()`')
[[ $(wc -l <<<"$cited") -ge 4 ]] || fail "the credits cite too few licences: $cited"
while read -r licence; do
    [[ -s $share/doc/velvetine/$licence ]] || fail "$licence is cited but not installed"
done <<<"$cited"
echo "installed files are complete"
