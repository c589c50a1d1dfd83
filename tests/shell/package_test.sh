#!/usr/bin/env bash
# Makes the .deb, has lintian check it (no error, no warning), unpacks it
# into a temporary root and starts that zunt on a virtual X display from an
# empty home folder, as a desktop menu would: the window must show level 1,
# and after Game > Exit the per-user game folder must hold the shipped levels
# and the progress of a first game. Leaves nothing behind and needs no
# network.
#
# Usage: package_test.sh PATH_TO_CPACK_CONFIG
set -euo pipefail

config=$(realpath "$1")
skip=77
. "$(dirname "$(realpath "$0")")/../support/x11_display.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian Xvfb xdotool xwd xprop python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit $skip
    fi
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
# cpack's install step lists what it installed in the build folder.
manifest="$(dirname "$config")/install_manifest.txt"
keep_manifest=""
[ -e "$manifest" ] && keep_manifest=1
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$keep_manifest" ] && rm -f "$manifest"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# The package, made into the temporary folder.
cpack --config "$config" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not make the .deb"; }
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' | head -n1)
[ -n "$deb" ] || fail "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
[[ "$depends" == *libqt6widgets6* ]] || fail "the dependencies name no Qt widgets library"
# Any error or warning fails; the informational and pedantic tags it also
# shows are printed for the log.
lintian --fail-on error,warning -EvI --pedantic "$deb" ||
    fail "lintian finds errors or warnings in the .deb (or could not check it)"
dpkg-deb -x "$deb" "$work/root"
zunt="$work/root/usr/games/zunt"
shipped="$work/root/usr/share/zunt/levels"
[ -x "$zunt" ] && [ -f "$shipped/level1.lvl" ] || fail "the package lacks the program or its levels"
count=$(find "$shipped" -name 'level*.lvl' | wc -l)
grep -q "^ *$count levels come with the game" "$work/root/usr/share/metainfo/"*.metainfo.xml ||
    fail "the metainfo does not say the $count levels of the package come with it"

x11_start_display "$work"
export QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME
# The toolkit's run-time folder too stays inside the temporary folder.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts the unpacked zunt with the given arguments from the current folder
# and waits for its window.
start_game() {
    "$zunt" "$@" >"$work/zunt.log" 2>&1 &
    game_pid=$!
    wid=$(x11_window 15 Zunt --pid "$game_pid") ||
        { cat "$work/zunt.log"; fail "no window titled Zunt appeared"; }
    # Long enough for the first paint.
    sleep 1
}

wait_exit() {
    x11_wait_exit "$game_pid" 100 game "$1"
    game_pid=""
}

# The window's pixels, without the dump's header, as one checksum.
window_pixels() {
    xwd -silent -id "$wid" | python3 -c '
import hashlib, struct, sys
dump = sys.stdin.buffer.read()
header_size = struct.unpack(">I", dump[0:4])[0]
colours = struct.unpack(">I", dump[76:80])[0]
print(hashlib.sha256(dump[header_size + 12 * colours:]).hexdigest())'
}

# What level 1 and the won state look like: the same program in folders of
# our own, one holding the shipped level 1 and one holding no level.
mkdir -p "$work/one/levels" "$work/none/levels"
cp "$shipped/level1.lvl" "$work/one/levels/"
cd "$work"
start_game --folder "$work/one"
level_one=$(window_pixels)
game_class=$(xprop -id "$wid" WM_CLASS)
kill -TERM "$game_pid"
wait_exit "SIGTERM"
start_game --folder "$work/none"
won=$(window_pixels)
kill -TERM "$game_pid"
wait_exit "SIGTERM"
[ "$level_one" != "$won" ] || fail "level 1 and the won state look the same"

# The desktop matches the game's window to its menu entry by the window's
# class, and must not take the editor's window for the game's.
startup_class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/"*.desktop)
[[ "$game_class" == *"\"$startup_class\""* ]] ||
    fail "the game's window class ($game_class) is not the menu entry's $startup_class"
"$work/root/usr/games/zunt-edit" >"$work/edit.log" 2>&1 &
game_pid=$!
editor=$(x11_window 15 "Untitled - Zunt Level Editor" --pid "$game_pid") ||
    { cat "$work/edit.log"; fail "no editor window appeared"; }
editor_class=$(xprop -id "$editor" WM_CLASS)
kill -TERM "$game_pid"
wait_exit "SIGTERM"
[ "$editor_class" != "$game_class" ] || fail "the editor's window class is the game's: $game_class"
echo "ok: window classes: game $game_class, editor $editor_class"

# The first start from an empty home folder.
export HOME="$work/home"
mkdir "$HOME"
cd "$HOME"
start_game
[ "$(window_pixels)" = "$level_one" ] || fail "the window does not show level 1"
xdotool windowfocus --sync "$wid"
xdotool key --delay 100 alt+g
sleep 0.5
xdotool key x
wait_exit "Game > Exit"

folder="$HOME/.local/share/zunt"
for level in "$shipped"/*.lvl; do
    cmp -s "$level" "$folder/levels/$(basename "$level")" ||
        fail "$(basename "$level") is not in the game folder as shipped"
done
got=$(od -An -tx1 "$folder/levels/settings.dat" | xargs)
[ "$got" = "01 01 0d 0a 30" ] || fail "settings.dat holds '$got'"
echo "ok: $(ls "$folder/levels" | wc -l) files in the game folder, settings.dat $got"
echo "PASS"
