#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix and on the X display of a
# test session (see wine_session.sh). CTest calls this for every Windows
# program it starts.
#   wine_run.sh SESSION_DIR PROGRAM [ARGS...]
set -euo pipefail
session=$1
shift
here=$(dirname "$(realpath "$0")")
. "$here/wine_env.sh"
if [ ! -s "$session/display" ]; then
    echo "no Wine session in $session: run the whole suite (ctest), which starts one" >&2
    exit 1
fi
export WINEPREFIX="$session/prefix"
export DISPLAY=":$(head -n1 "$session/display")"
exec "$zunt_wine" "$@"
