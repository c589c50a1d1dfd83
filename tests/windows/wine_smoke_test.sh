#!/usr/bin/env bash
# Starts the real zunt.exe under Wine in the test session, plays through a
# level with key presses through the X server, leaves through the menu and
# checks the progress file it left; then starts it again and closes it with
# Alt+F4, which must save progress as well.
#
# Usage: wine_smoke_test.sh SESSION_DIR PATH_TO_ZUNT_EXE
set -euo pipefail

session=$1
zunt=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
export DISPLAY=":$(head -n1 "$session/display")"

work=$(mktemp -d)
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Two levels. On level 1 the two green blocks lie apart: Up and Down keep them
# apart, Right brings them side by side in the inner area, they vanish and
# level 2 opens. Three moves against a par of 1 add 2 to the score.
mkdir -p "$work/game/levels"
printf '%s\n' 9999999999 9000000009 9000000009 9000000009 9a0a000009 \
    9000000009 9000000009 9000000009 9000000009 9999999999 1 >"$work/game/levels/level1.lvl"
printf '%s\n' 9999999999 9000000009 9000000009 9000000009 9a00000009 \
    9000000009 9000000009 90000b0009 9000000009 9999999999 5 >"$work/game/levels/level2.lvl"
cd "$work/game"

start_game() {
    "$here/wine_run.sh" "$session" "$zunt" >"$work/zunt.log" 2>&1 &
    game_pid=$!
    # A generous wait: the first start in a fresh prefix loads fonts.
    wid=$(timeout 90 xdotool search --sync --onlyvisible --name '^Zunt$' | head -n1) ||
        fail "no window titled Zunt appeared"
    xdotool windowfocus --sync "$wid"
    sleep 1
}

press() {
    xdotool key --delay 80 "$@"
    # Long enough for any settle cycle of these levels to end.
    sleep 1.5
}

wait_exit() {
    for _ in $(seq 300); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end: $1"
    wait "$game_pid" || fail "the game ended with an error: $1"
    game_pid=""
}

expect_progress() {
    local want=$1 got
    [ -f levels/settings.dat ] || fail "no progress file after $2"
    got=$(od -An -tu1 levels/settings.dat | xargs)
    [ "$got" = "$want" ] || fail "progress after $2: got bytes '$got', want '$want'"
    echo "ok: $2 left bytes $got"
}

# Run 1: play level 1 to its end and leave through Game > Exit.
start_game
press Up
press Down
press Right
press alt+g
press x
wait_exit "Game > Exit"
# Level 2, highest 2, line end, score "2".
expect_progress "2 2 13 10 50" "three moves and Game > Exit"

# Run 2: the saved level 2 is in play; P goes back to level 1. The file is
# removed while the game runs, so only the save on closing can bring it back.
start_game
rm levels/settings.dat
press p
press alt+F4
wait_exit "Alt+F4"
expect_progress "1 2 13 10 50" "P and Alt+F4"
echo "PASS"
