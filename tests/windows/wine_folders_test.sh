#!/usr/bin/env bash
# Where the real programs play and save under Wine, with key presses through
# the X server:
# 1. zunt.exe installed as the installer lays it out (the levels in
#    share\zunt\levels beside it), started from a folder without levels:
#    it fills and plays in %LOCALAPPDATA%\Zunt and saves there;
# 2. zunt.exe --folder on a folder named in Cyrillic and CJK characters,
#    started from elsewhere: plays and saves there;
# 3. zunt-edit.exe, copied with zunt.exe into a program folder named in
#    Cyrillic and CJK characters, on a level of that game folder whose name
#    holds Cyrillic, CJK and an emoji and which starts with a UTF-8 byte order
#    mark: opens it without a word, shows its name in the title bar as the X
#    server has it, Ctrl+S saves it there, and Test in Game starts the game
#    from beside the editor.
#
# Usage: wine_folders_test.sh SESSION_DIR PATH_TO_ZUNT_EXE PATH_TO_ZUNT_EDIT_EXE
set -euo pipefail

session=$1
zunt=$(realpath "$2")
editor=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/../support/x11_display.sh"
export DISPLAY=":$(head -n1 "$session/display")"
# Wine reads the names on the command line in the locale's encoding.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
pid=""
user_folder=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$user_folder" ] && rm -rf "$user_folder"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    {
        echo "FAIL: $*"
        [ -f "$work/run.log" ] && cat "$work/run.log"
    } >&2
    exit 1
}

press() {
    xdotool key --delay 80 "$@"
    # Long enough for any settle cycle of these levels to end.
    sleep 1.5
}

# Starts a program under Wine and gives the keyboard to its window.
start() {
    local title=$1
    shift
    "$here/wine_run.sh" "$session" "$@" >"$work/run.log" 2>&1 &
    pid=$!
    wid=$(x11_window 90 "$title") || fail "no window titled '$title' appeared"
    xdotool windowfocus --sync "$wid"
    sleep 1
}

# Closes the window with Alt+F4 and waits for the program to end.
close_and_wait() {
    xdotool key alt+F4
    x11_wait_exit "$pid" 300 program "$1"
    pid=""
}

# The Windows name of a folder of this machine (Wine's drive Z: is /).
windows_path() {
    echo "Z:$1" | tr / '\\'
}

# 1. The installed layout, started from a folder that holds no game.
mkdir -p "$work/Zunt/share/zunt" "$work/elsewhere"
cp "$zunt" "$work/Zunt/zunt.exe"
write_two_levels "$work/Zunt/share/zunt/levels"
local_app_data=$(find "$session/prefix/drive_c/users" -maxdepth 3 -type d -path '*/AppData/Local' |
    head -n1)
[ -n "$local_app_data" ] || fail "the prefix has no AppData/Local folder"
user_folder="$local_app_data/Zunt"
rm -rf "$user_folder"
cd "$work/elsewhere"
start Zunt "$work/Zunt/zunt.exe"
press Up
press Down
press Right
close_and_wait "Alt+F4 in the per-user folder"
cd "$user_folder"
cmp -s levels/level2.lvl "$work/Zunt/share/zunt/levels/level2.lvl" ||
    fail "the per-user folder was not filled from share\\zunt\\levels"
expect_progress "2 2 13 10 50" "level 1 played in %LOCALAPPDATA%\\Zunt"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"

# 2. A game folder whose name is outside the ANSI code page.
game="$work/Игра 游戏"
write_two_levels "$game/levels"
cd "$work/elsewhere"
start Zunt "$zunt" --folder "$(windows_path "$game")"
press Up
press Down
press Right
close_and_wait "Alt+F4 in a folder named in Cyrillic and CJK"
cd "$game"
expect_progress "2 2 13 10 50" "level 1 played with --folder on a Cyrillic and CJK name"

# 3. The editor, copied with the game into a program folder named outside
#    the code page too, on a level there whose own name is outside it and
#    which starts with a byte order mark.
programs="$work/Программа 程序"
mkdir -p "$programs"
cp "$editor" "$programs/zunt-edit.exe"
cp "$zunt" "$programs/zunt.exe"
level="Уровень 关卡 🧩.lvl"
{
    printf '\357\273\277'
    cat levels/level1.lvl
} >"levels/$level"
start '.* - Zunt Level Editor' "$programs/zunt-edit.exe" "$(windows_path "$game")\\levels\\$level"
# The title as the X server has it, not as the program reads it back.
title=$(xprop -id "$wid" -notype _NET_WM_NAME)
[ "$title" = "_NET_WM_NAME = \"$level - Zunt Level Editor\"" ] ||
    fail "the editor's title bar shows: $title"
echo "ok: the editor's title bar shows the level's name"
# Long enough for the search of a board this small to answer.
sleep 1
press ctrl+s
want=$(printf '%s\r\n' 9999999999 9000000009 9000000009 9000000009 9a0a000009 \
    9000000009 9000000009 9000000009 9000000009 9999999999 1 | od -An -c)
[ "$(od -An -c "levels/$level")" = "$want" ] ||
    fail "the editor saved $(od -An -c "levels/$level")"
echo "ok: the editor opened a marked level in that folder and saved it there"

# Test in Game starts the game beside the editor's program. The editor makes
# the game's folder first; a Ctrl+T after which none appears was lost (the
# focus may still be on its way) and is pressed again.
game_folders() {
    find "$session/prefix/drive_c/users" -maxdepth 5 -type d -name 'zunt-test-game-*' | sort
}
folders_before=$(game_folders)
new_folder=""
for _ in 1 2 3; do
    xdotool windowfocus --sync "$wid"
    xdotool key ctrl+t
    for _ in $(seq 50); do
        new_folder=$(comm -13 <(echo "$folders_before") <(game_folders))
        [ -n "$new_folder" ] && break 2
        sleep 0.1
    done
done
[ -n "$new_folder" ] || fail "Test in Game made no game folder"
game_wid=$(x11_window 60 Zunt) || fail "Test in Game started no game from $programs"
cmp -s "$new_folder/levels/level1.lvl" "levels/$level" || fail "the game's level 1 is not the board"
xdotool windowfocus --sync "$game_wid"
xdotool key alt+F4
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Zunt$' >/dev/null 2>&1 || break
    sleep 0.1
done
echo "ok: Test in Game started the game from that program folder"
xdotool windowfocus --sync "$wid"
close_and_wait "the editor's Alt+F4"
echo "PASS"
