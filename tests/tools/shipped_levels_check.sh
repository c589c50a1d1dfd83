#!/usr/bin/env bash
# Checks the shipped level folder with `zunt-levels check` (numbering, format,
# solvability, exact pars), then the rules of the pack that the checker does
# not know: from level 6 on every level can be lost, and from level 31 on the
# shortest solutions never fall from one level to the next.
#
# Usage: shipped_levels_check.sh PATH_TO_ZUNT_LEVELS LEVEL_DIR
set -euo pipefail

report=$("$1" check "$2") || {
    echo "$report"
    exit 1
}
echo "$report"

# One line per good level: "DIR/levelN.lvl: optimal X, positions P, dead ends D, ..."
echo "$report" | sed -n 's/.*level\([0-9]*\)\.lvl: optimal \([0-9]*\), positions [0-9]*, dead ends \([0-9]*\),.*/\1 \2 \3/p' |
    sort -n | awk '
        $1 >= 6 && $3 == 0 { print "FAIL: level " $1 " cannot be lost"; bad = 1 }
        $1 >= 32 && $1 == last + 1 && $2 < lastLength {
            print "FAIL: level " $1 " takes " $2 " moves, fewer than the " lastLength " of level " last
            bad = 1
        }
        $1 >= 31 { last = $1; lastLength = $2 }
        END { exit bad }'
