#!/usr/bin/env bash
# The real program's options, started without any display: what each prints,
# where, and the exit code; none of them makes a game folder.
#
# Usage: options_test.sh PATH_TO_ZUNT
set -euo pipefail

zunt=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# args | exit code | first line of standard output | first line of standard error
cases=(
    "--help|0|Usage: zunt \\[--folder DIR\\]|"
    "--version|0|zunt [0-9]+(\.[0-9]+)+|"
    "--bogus|2||zunt: unknown option '--bogus'"
    "stray|2||zunt: unexpected argument 'stray'"
    "--folder|2||zunt: option '--folder' needs a folder"
    "--folder $work/none|1||zunt: cannot play in folder '$work/none': .+"
)
for c in "${cases[@]}"; do
    IFS='|' read -r args want_code want_out want_err <<<"$c"
    code=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME= \
        "$zunt" $args >out 2>err || code=$?
    out=$(head -n1 out)
    err=$(head -n1 err)
    if [ "$code" != "$want_code" ] || ! [[ "$out" =~ ^${want_out}$ ]] ||
        ! [[ "$err" =~ ^${want_err}$ ]]; then
        echo "FAIL: zunt $args: exit $code, stdout '$out', stderr '$err'"
        failures=$((failures + 1))
    fi
    # A usage error names the option on one line, then gives the usage.
    if [ "$want_code" = 2 ] && ! grep -q '^Usage: zunt' err; then
        echo "FAIL: zunt $args: no usage on standard error"
        failures=$((failures + 1))
    fi
done
if [ -e "$work/home" ]; then
    echo "FAIL: an option made a game folder"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo PASS
exit "$failures"
