# Steps shared by the tests that drive a real program on an X display with
# xdotool: a display of their own, waiting for a window or for a program to
# end, the two levels they play and the progress file the game leaves.
# Sourced by those tests; each defines fail(), which reports and exits.

# Starts Xvfb on a free display with its files in the folder $1, exports
# DISPLAY and sets xvfb_pid for the test's clean-up. Skips the test (exit 77)
# when no display starts.
x11_start_display() {
    local dir=$1
    # Xvfb picks a free display number itself and writes it to the fd we give.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
        cat "$dir/xvfb.log"
        echo "SKIP: Xvfb could not start a display"
        exit 77
    fi
    export DISPLAY=":$(head -n1 "$dir/display")"
}

# Prints the id of the visible window titled exactly $2, waiting up to $1
# seconds for it; further arguments narrow the search (--pid PID). Fails
# (status) when none appears.
x11_window() {
    local seconds=$1 title=$2
    shift 2
    timeout "$seconds" xdotool search --sync --onlyvisible "$@" --name "^$title\$" | head -n1
}

# Waits up to $2 tenths of a second for the process $1 to end, and fails
# unless it ended without an error. $3 names the program, $4 what ended it.
x11_wait_exit() {
    local pid=$1 tries=$2 name=$3 what=$4
    for _ in $(seq "$tries"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the $name did not end: $what"
    wait "$pid" || fail "the $name ended with an error: $what"
}

# Two levels in the folder $1. On level 1 the two green blocks lie apart: Up
# and Down keep them apart, Right brings them side by side in the inner area,
# they vanish and level 2 opens. Three moves against a par of 1 add 2 to the
# score.
write_two_levels() {
    mkdir -p "$1"
    printf '%s\n' 9999999999 9000000009 9000000009 9000000009 9a0a000009 \
        9000000009 9000000009 9000000009 9000000009 9999999999 1 >"$1/level1.lvl"
    printf '%s\n' 9999999999 9000000009 9000000009 9000000009 9a00000009 \
        9000000009 9000000009 90000b0009 9000000009 9999999999 5 >"$1/level2.lvl"
}

# Checks the bytes of levels/settings.dat in the current folder against $1;
# $2 says what led to them.
expect_progress() {
    local want=$1 got
    [ -f levels/settings.dat ] || fail "no progress file after $2"
    got=$(od -An -tu1 levels/settings.dat | xargs)
    [ "$got" = "$want" ] || fail "progress after $2: got bytes '$got', want '$want'"
    echo "ok: $2 left bytes $got"
}

# The first run of the game's smoke tests in a folder with write_two_levels:
# plays level 1 to its end, leaves through Game > Exit and checks the
# progress. Uses the test's own start_game, press and wait_exit, which know
# how the program starts and how long it takes.
play_level_one_to_its_end() {
    start_game
    press Up
    press Down
    press Right
    press alt+g
    press x
    wait_exit "Game > Exit"
    # Level 2, highest 2, line end, score "2".
    expect_progress "2 2 13 10 50" "three moves and Game > Exit"
}
