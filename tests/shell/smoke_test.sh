#!/usr/bin/env bash
# Starts the real game on a virtual X display, plays through a level with
# synthetic key presses, closes it through the menu and checks the progress
# file it left; then starts it again and ends it with SIGTERM, which must
# save progress as well.
#
# Usage: smoke_test.sh PATH_TO_ZUNT
set -euo pipefail

zunt=$(realpath "$1")
skip=77

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "SKIP: Xvfb or xdotool is not installed (scripts/install-deps.sh installs both)"
    exit $skip
fi

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Xvfb picks a free display number itself and writes it to the fd we give.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    cat "$work/xvfb.log"
    echo "SKIP: Xvfb could not start a display"
    exit $skip
fi
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
echo "display $DISPLAY"

# Two levels. On level 1 the two green blocks lie apart: Up and Down keep them
# apart, Right brings them side by side in the inner area, they vanish and
# level 2 opens. Three moves against a par of 1 add 2 to the score.
mkdir -p "$work/game/levels"
cat >"$work/game/levels/level1.lvl" <<'LEVEL'
9999999999
9000000009
9000000009
9000000009
9a0a000009
9000000009
9000000009
9000000009
9000000009
9999999999
1
LEVEL
cat >"$work/game/levels/level2.lvl" <<'LEVEL'
9999999999
9000000009
9000000009
9000000009
9a00000009
9000000009
9000000009
90000b0009
9000000009
9999999999
5
LEVEL
cd "$work/game"

start_game() {
    "$zunt" >"$work/zunt.log" 2>&1 &
    game_pid=$!
    wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$game_pid" --name '^Zunt$' | head -n1) ||
        fail "no window titled Zunt appeared"
    xdotool windowfocus --sync "$wid"
    sleep 0.5
}

press() {
    xdotool key --delay 50 "$@"
    # Long enough for any settle cycle of these levels to end.
    sleep 1.2
}

wait_exit() {
    for _ in $(seq 100); do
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
# removed while the game runs, so only the save on SIGTERM can bring it back.
start_game
rm levels/settings.dat
press p
kill -TERM "$game_pid"
wait_exit "SIGTERM"
expect_progress "1 2 13 10 50" "P and SIGTERM"
echo "PASS"
