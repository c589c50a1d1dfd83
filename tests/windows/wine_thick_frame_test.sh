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
key='HKCU\Control Panel\Desktop\WindowMetrics'
# Sizes in twips (-15 to a pixel): 40-pixel caption and menu bar, 10-pixel
# borders.
metrics=(CaptionHeight -600 MenuHeight -600 BorderWidth -150)

reg() {
    "$here/wine_run.sh" "$session" reg "$@" </dev/null >/dev/null 2>&1
}
restore() {
    for ((i = 0; i < ${#metrics[@]}; i += 2)); do
        reg delete "$key" /v "${metrics[i]}" /f || true
    done
}
trap restore EXIT
for ((i = 0; i < ${#metrics[@]}; i += 2)); do
    reg add "$key" /v "${metrics[i]}" /t REG_SZ /d "${metrics[i + 1]}" /f
done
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
