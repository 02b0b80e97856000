#!/bin/sh
# Usage: installed_tree.sh BUILD_DIR VERSION [CMAKE]
# Installs the build into a temporary prefix with DESTDIR, checks that every file a desktop and
# a packager look for is there and valid, and plays the installed game from another directory:
# headless from the first scene through the main menu into the first map.
set -eu

build=$1
version=$2
cmake=${3:-cmake}
id=org.rotorfall.Rotorfall

fail() {
    echo "installed tree: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/rotorfall-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=/opt/rotorfall
DESTDIR="$work/root" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
root="$work/root$prefix"

for file in bin/rotorfall share/rotorfall/scenes/list.json \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/rotorfall.6 \
    share/doc/rotorfall/LICENSE share/doc/rotorfall/automation.md; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
for size in 48 64 128 256 512; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no ${size}x$size icon"
done

desktop-file-validate "$root/share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt" >&2; fail "the AppStream metainfo is not valid"; }
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is \"$newest\", the game is $version"
grep -q "Rotorfall $version" "$root/share/man/man6/rotorfall.6" || fail "the manual page has no version $version"

# From another directory: nothing may depend on the build or the source tree.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
game="$root/bin/rotorfall"
[ "$("$game" --version)" = "rotorfall $version" ] || fail "--version does not say rotorfall $version"
"$game" --check-data >"$work/check.txt" 2>&1 || { cat "$work/check.txt" >&2; fail "--check-data failed"; }
grep -q "the data in $root/share/rotorfall is valid" "$work/check.txt" ||
    { cat "$work/check.txt" >&2; fail "the game does not read its installed data"; }
cat >"$work/play.txt" <<'SCRIPT'
frames 3
expect /scene/name == "main menu"
click "UI Root/Start"
frames 1
click "UI Root/Guide"
frames 1
seconds 2
click "MainMenu/Play"
seconds 11
click "SelectLevel/Maps/Sea"
frames 1
click "Mission1Briefing/Start 1"
frames 3
expect /scene/name == "Sea"
frames 20
SCRIPT
"$game" --headless --dt 0.05 --data-dir "$work/store" --script "$work/play.txt" ||
    fail "the installed game did not play from the main menu into the map \"Sea\""
echo "installed tree: $root plays, and its desktop entry and metainfo are valid"
