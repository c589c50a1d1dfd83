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
. "$here/../support/x11_display.sh"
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

write_two_levels "$work/game/levels"
cd "$work/game"

start_game() {
    "$here/wine_run.sh" "$session" "$zunt" >"$work/zunt.log" 2>&1 &
    game_pid=$!
    # A generous wait: the first start in a fresh prefix loads fonts.
    wid=$(x11_window 90 Zunt) || fail "no window titled Zunt appeared"
    xdotool windowfocus --sync "$wid"
    sleep 1
}

press() {
    xdotool key --delay 80 "$@"
    # Long enough for any settle cycle of these levels to end.
    sleep 1.5
}

wait_exit() {
    x11_wait_exit "$game_pid" 300 game "$1"
    game_pid=""
}

# Run 1: play level 1 to its end and leave through Game > Exit.
play_level_one_to_its_end

# Run 2: the saved level 2 is in play; P goes back to level 1. The file is
# removed while the game runs, so only the save on closing can bring it back.
start_game
rm levels/settings.dat
press p
press alt+F4
wait_exit "Alt+F4"
expect_progress "1 2 13 10 50" "P and Alt+F4"
echo "PASS"
