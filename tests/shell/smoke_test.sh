#!/usr/bin/env bash
# Starts the real game on a virtual X display, plays through a level with
# synthetic key presses, closes it through the menu and checks the progress
# file it left; then starts it again and ends it with SIGTERM, which must
# save progress as well; last, ends it with SIGTERM where the progress file
# cannot be written, which must say so on standard error and end at once.
#
# Usage: smoke_test.sh PATH_TO_ZUNT
set -euo pipefail

zunt=$(realpath "$1")
skip=77
. "$(dirname "$(realpath "$0")")/../support/x11_display.sh"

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

x11_start_display "$work"
export QT_QPA_PLATFORM=xcb
echo "display $DISPLAY"

write_two_levels "$work/game/levels"
cd "$work/game"

start_game() {
    "$zunt" "$@" >"$work/zunt.log" 2>&1 &
    game_pid=$!
    wid=$(x11_window 15 Zunt --pid "$game_pid") || fail "no window titled Zunt appeared"
    xdotool windowfocus --sync "$wid"
    sleep 0.5
}

press() {
    xdotool key --delay 50 "$@"
    # Long enough for any settle cycle of these levels to end.
    sleep 1.2
}

wait_exit() {
    x11_wait_exit "$game_pid" 100 game "$1"
    game_pid=""
}

# Run 1: play level 1 to its end and leave through Game > Exit.
play_level_one_to_its_end

# Run 2: the saved level 2 is in play; P goes back to level 1. The file is
# removed while the game runs, so only the save on SIGTERM can bring it back.
start_game
rm levels/settings.dat
press p
kill -TERM "$game_pid"
wait_exit "SIGTERM"
expect_progress "1 2 13 10 50" "P and SIGTERM"

# Run 3: a folder stands where the progress file goes. Nobody can answer a
# box while the session ends, so the failure goes to standard error.
rm levels/settings.dat
mkdir -p levels/settings.dat/kept
start_game --folder .
kill -TERM "$game_pid"
wait_exit "SIGTERM with a progress file that cannot be written"
grep -q "^Zunt: Your progress could not be saved" "$work/zunt.log" ||
    fail "no word of the failed save on standard error: $(cat "$work/zunt.log")"
grep -q "^File: $work/game/levels/settings.dat$" "$work/zunt.log" ||
    fail "the failed file's full path is not told: $(cat "$work/zunt.log")"
[ -d levels/settings.dat/kept ] || fail "the folder in the file's place was changed"
echo "PASS"
