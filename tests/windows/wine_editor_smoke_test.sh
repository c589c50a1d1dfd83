#!/usr/bin/env bash
# Starts the real zunt-edit.exe under Wine in the test session on a level
# file that does not exist yet, draws a pair with key presses through the X
# server, saves with Ctrl+S and checks the file; opens and cancels the
# system's Open box; starts the game on the board with Ctrl+T and closes it;
# closes the editor with Alt+F4, which removes the game's folder.
#
# Usage: wine_editor_smoke_test.sh SESSION_DIR PATH_TO_ZUNT_EDIT_EXE
# The game's zunt.exe must lie beside the editor's program.
set -euo pipefail

session=$1
editor=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
. "$here/../support/x11_display.sh"
export DISPLAY=":$(head -n1 "$session/display")"

work=$(mktemp -d)
editor_pid=""
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Reports on stderr, so that a failure inside $(...) is seen too.
fail() {
    {
        echo "FAIL: $*"
        [ -f "$work/edit.log" ] && cat "$work/edit.log"
    } >&2
    exit 1
}

# The id of the visible window with exactly this title, waiting for it.
window() {
    x11_window 60 "$1" || fail "no window titled '$1' appeared"
}

wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window titled '$1' stayed"
}

press() {
    xdotool key --delay 80 "$@"
    sleep 0.3
}

# The game folders Test in Game made in the prefix's temporary folder.
game_folders() {
    find "$session/prefix/drive_c/users" -maxdepth 5 -type d -name 'zunt-test-game-*' | sort
}

cd "$work"
folders_before=$(game_folders)
"$here/wine_run.sh" "$session" "$editor" smoke.lvl >"$work/edit.log" 2>&1 &
editor_pid=$!
# A generous wait: the first start in a fresh prefix loads fonts.
wid=$(window 'smoke.lvl - Zunt Level Editor')
xdotool windowfocus --sync "$wid"
sleep 1

# Two green blocks apart in row 4: one move solves it, so Save sets par 1.
press Down Down Down a Right Right a
window 'smoke.lvl \* - Zunt Level Editor' >/dev/null
# Long enough for the search of a board this small to answer.
sleep 1
press ctrl+s
window 'smoke.lvl - Zunt Level Editor' >/dev/null
want=$(printf '%s\r\n' 9999999999 9000000009 9000000009 9000000009 9a0a000009 \
    9000000009 9000000009 9000000009 9000000009 9999999999 1 | od -An -c)
[ -f smoke.lvl ] || fail "Ctrl+S wrote no file"
[ "$(od -An -c smoke.lvl)" = "$want" ] || fail "the saved file is $(od -An -c smoke.lvl)"
echo "ok: Ctrl+S saved the drawn board with par 1"

press ctrl+o
window 'Open' >/dev/null
press Escape
wait_gone 'Open'
echo "ok: Ctrl+O showed the Open box"

# The editor makes the game's folder before it starts the game. Wine may
# still be handing the focus back from the Open box, so a Ctrl+T after which
# no folder appears was lost and is pressed again.
new_folders() {
    comm -13 <(echo "$folders_before") <(game_folders)
}
for _ in 1 2 3; do
    xdotool windowfocus --sync "$wid"
    press ctrl+t
    for _ in $(seq 50); do
        [ -n "$(new_folders)" ] && break 2
        sleep 0.1
    done
done
folder=$(new_folders)
[ -n "$folder" ] || fail "Test in Game made no game folder"
game=$(window 'Zunt')
cmp -s "$folder/levels/level1.lvl" smoke.lvl || fail "the game's level 1 is not the board"
xdotool windowfocus --sync "$game"
press alt+F4
wait_gone 'Zunt'
echo "ok: Ctrl+T started the game on the board"

xdotool windowfocus --sync "$wid"
press alt+F4
x11_wait_exit "$editor_pid" 300 editor "Alt+F4"
editor_pid=""
[ -d "$folder" ] && fail "the game folder $folder outlived the editor"
echo "PASS"
