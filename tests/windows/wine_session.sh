#!/usr/bin/env bash
# A test session for Windows programs: a virtual X display and a Wine prefix
# of its own, made fresh for each run of the suite and removed after it.
#   wine_session.sh start SESSION_DIR
#   wine_session.sh stop SESSION_DIR
set -euo pipefail
action=$1
session=$2
here=$(dirname "$(realpath "$0")")
. "$here/wine_env.sh"

stop() {
    if [ -d "$session/prefix" ]; then
        WINEPREFIX="$session/prefix" "$(wine_server)" -k 2>/dev/null || true
    fi
    if [ -s "$session/xvfb.pid" ]; then
        kill "$(cat "$session/xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf "$session"
}

case "$action" in
stop)
    stop
    ;;
start)
    stop
    mkdir -p "$session"
    # Xvfb picks a free display number itself and writes it to the fd we give;
    # it runs on after this script, until the session stops.
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
        3>"$session/display" </dev/null >"$session/xvfb.log" 2>&1 &
    echo $! >"$session/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$session/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$session/display" ]; then
        cat "$session/xvfb.log"
        echo "Xvfb could not start a display"
        exit 1
    fi
    export WINEPREFIX="$session/prefix" DISPLAY=":$(head -n1 "$session/display")"
    # One server for the whole session: each program then starts without
    # making its own, and none outlives the test that started it.
    mkdir -p "$WINEPREFIX"
    "$(wine_server)" -p </dev/null >"$session/wineserver.log" 2>&1
    # The first start of Wine makes the prefix; it takes a while.
    timeout 240 "$zunt_wine" wineboot --init </dev/null >"$session/wineboot.log" 2>&1 || {
        cat "$session/wineboot.log"
        echo "Wine could not make its prefix"
        exit 1
    }
    # There is no window manager on the display: Wine draws the windows'
    # frames itself instead of waiting for one to answer.
    "$zunt_wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
        </dev/null >>"$session/wineboot.log" 2>&1
    echo "Wine session on display $DISPLAY, prefix $WINEPREFIX"
    ;;
*)
    echo "usage: $0 start|stop SESSION_DIR" >&2
    exit 2
    ;;
esac
