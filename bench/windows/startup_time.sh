#!/usr/bin/env bash
# Prints the time from start to a visible window, under one virtual X display:
# the Linux game, zunt.exe under Wine and the smallest windowed Windows
# program under Wine. Each is started five times; the first Wine start of
# each program (fonts and caches being made) is shown apart.
#
# Usage: startup_time.sh LINUX_ZUNT ZUNT_EXE MINIMAL_EXE
#   e.g. bench/windows/startup_time.sh build/zunt build-windows-x64/zunt.exe \
#        build-windows-x64/zunt-minimal-window.exe
set -euo pipefail
linux_zunt=$(realpath "$1")
zunt_exe=$(realpath "$2")
minimal_exe=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
session_script="$here/../../tests/windows/wine_session.sh"
run="$here/../../tests/windows/wine_run.sh"

session=$(mktemp -d)/session
work=$(mktemp -d)
trap '"$session_script" stop "$session"; rm -rf "$work" "$(dirname "$session")"' EXIT
"$session_script" start "$session" >/dev/null
export DISPLAY=":$(head -n1 "$session/display")"
mkdir -p "$work/levels"
cp "$here/../../levels/"level*.lvl "$work/levels/"
cd "$work"

# Milliseconds from start until a visible window with the title appears.
time_to_window() {
    local title=$1
    shift
    local start end pid wid
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    wid=$(timeout 120 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1)
    end=$(date +%s%N)
    # Closed as a user would (Alt+F4), so that the next start finds nothing
    # of this one left behind.
    xdotool windowfocus --sync "$wid" key alt+F4 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f levels/settings.dat
    echo $(((end - start) / 1000000))
}

measure() {
    local name=$1
    shift
    local first times=()
    first=$(time_to_window "$@")
    for _ in 1 2 3 4; do
        times+=("$(time_to_window "$@")")
        sleep 1
    done
    printf '%-34s first %6s ms, then %s ms\n' "$name" "$first" "${times[*]}"
}

measure "Linux build (Qt on X)" Zunt env QT_QPA_PLATFORM=xcb "$linux_zunt"
measure "minimal Win32 window under Wine" Minimal "$run" "$session" "$minimal_exe"
measure "zunt.exe under Wine" Zunt "$run" "$session" "$zunt_exe"
