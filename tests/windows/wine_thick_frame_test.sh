#!/usr/bin/env bash
# The game's frame under Wine with thick window frames (a tall caption and
# menu bar, wide borders, as newer Windows versions have them), set in the
# prefix's registry for this test only: the view must still hold the whole
# picture, the frame grown by exactly what was missing.
#
# Usage: wine_thick_frame_test.sh SESSION_DIR PATH_TO_SHELL_TESTS_EXE
set -euo pipefail

session=$1
tests=$2
here=$(dirname "$(realpath "$0")")
# Sizes in twips (-15 to a pixel): 40-pixel caption and menu bar, 10-pixel
# borders. One import sets them and one takes them away again.
key='HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics'
work=$(mktemp -d)
printf 'REGEDIT4\n\n[%s]\n"CaptionHeight"="-600"\n"MenuHeight"="-600"\n"BorderWidth"="-150"\n' \
    "$key" >"$work/thick.reg"
printf 'REGEDIT4\n\n[%s]\n"CaptionHeight"=-\n"MenuHeight"=-\n"BorderWidth"=-\n' \
    "$key" >"$work/restore.reg"

reg_import() {
    "$here/wine_run.sh" "$session" reg import "Z:$(echo "$1" | tr / '\\')" </dev/null >/dev/null 2>&1
}
restore() {
    reg_import "$work/restore.reg" || true
    rm -rf "$work"
}
trap restore EXIT
reg_import "$work/thick.reg"
out=$("$here/wine_run.sh" "$session" "$tests" \
    --gtest_filter='StartupTest.ViewHoldsThePictureWithTheFrameGrownOnlyAsNeeded' 2>&1) || {
    echo "$out"
    exit 1
}
echo "$out" | grep '^frame '
# The metrics must have taken: a frame that did not need to grow tests nothing.
if echo "$out" | grep -q '^frame 495 x 371'; then
    echo "FAIL: the thick frame metrics did not take; the frame kept its size"
    exit 1
fi
echo PASS
