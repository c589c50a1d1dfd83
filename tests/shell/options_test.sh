#!/usr/bin/env bash
# The programs' options, started without any display: what each prints,
# where, and the exit code; none of them makes a game folder or opens a
# window.
#
# Usage: options_test.sh PATH_TO_ZUNT PATH_TO_ZUNT_EDIT PATH_TO_ZUNT_LEVELS
set -euo pipefail

declare -A path=([zunt]=$(realpath "$1") [zunt-edit]=$(realpath "$2") [zunt-levels]=$(realpath "$3"))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# program | args | exit code | first line of standard output | first line of standard error
cases=(
    "zunt|--help|0|Usage: zunt \\[--folder DIR\\]|"
    "zunt|--version|0|zunt [0-9]+(\.[0-9]+)+|"
    "zunt|--bogus|2||zunt: unknown option '--bogus'"
    "zunt|stray|2||zunt: unexpected argument 'stray'"
    "zunt|--folder|2||zunt: option '--folder' needs a folder"
    "zunt|--folder $work/none|1||zunt: cannot play in folder '$work/none': .+"
    "zunt-edit|--help|0|Usage: zunt-edit \\[--\\] \\[FILE\\]|"
    "zunt-edit|-h|0|Usage: zunt-edit \\[--\\] \\[FILE\\]|"
    "zunt-edit|--version|0|zunt-edit [0-9]+(\.[0-9]+)+|"
    "zunt-edit|level.lvl --version|0|zunt-edit [0-9]+(\.[0-9]+)+|"
    "zunt-edit|--bogus|2||zunt-edit: unknown option '--bogus'"
    "zunt-edit|one.lvl two.lvl|2||zunt-edit: unexpected argument 'two.lvl'"
    "zunt-edit|-- --help|1||zunt-edit: no display found .+"
    "zunt-edit|level.lvl|1||zunt-edit: no display found .+"
    "zunt-levels|--help|0|usage: zunt-levels COMMAND \\[ARGS\\]|"
    "zunt-levels|--version|0|zunt-levels [0-9]+(\.[0-9]+)+|"
    "zunt-levels|--bogus|2||zunt-levels: unknown option '--bogus'"
    "zunt-levels|frobnicate|2||zunt-levels: unknown command 'frobnicate'"
    "zunt-levels|play --bogus a.lvl L|2||zunt-levels: play: unknown option '--bogus'"
    "zunt-levels|solve --bogus a.lvl|2||zunt-levels: solve: unknown option '--bogus'"
    "zunt-levels|generate --bogus|2||zunt-levels: generate: unknown argument '--bogus'"
)
for c in "${cases[@]}"; do
    IFS='|' read -r program args want_code want_out want_err <<<"$c"
    code=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME= \
        "${path[$program]}" $args >out 2>err || code=$?
    out=$(head -n1 out)
    err=$(head -n1 err)
    if [ "$code" != "$want_code" ] || ! [[ "$out" =~ ^${want_out}$ ]] ||
        ! [[ "$err" =~ ^${want_err}$ ]]; then
        echo "FAIL: $program $args: exit $code, stdout '$out', stderr '$err'"
        failures=$((failures + 1))
    fi
    # A usage error names the problem on one line, then gives the usage.
    if [ "$want_code" = 2 ] && ! grep -qi "^usage: $program" err; then
        echo "FAIL: $program $args: no usage on standard error"
        failures=$((failures + 1))
    fi
done
if [ -e "$work/home" ]; then
    echo "FAIL: an option made a game folder"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo PASS
exit "$failures"
