#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build's
# whole suite, every in-process test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzz target; the Windows
# builds, both executables checked and the x64 suite run under Wine; and the
# browser build, its test programs under Node and the page in Chromium.
#
# The normal, checked, two Windows and browser builds share nothing, so they
# run side by side as five lanes: much of a test run waits on a display, on
# Wine or on a browser, and the other lanes' compilers use that time. Each
# lane's output goes to its own log, printed whole when every lane has ended.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
started=$(date +%s)

# Prints a line stamped with the minutes and seconds since the run began.
stamp() {
    local elapsed=$(($(date +%s) - started))
    printf '[%02d:%02d] %s\n' $((elapsed / 60)) $((elapsed % 60)) "$*"
}

# Runs one step of a lane, its start stamped, so that a lane's log shows
# where its time went.
step() {
    stamp "$*"
    "$@"
}

linux_lane() {
    step cmake --preset default
    step cmake --build --preset default -j "$jobs"
    step ctest --preset default -j "$jobs"
}

sanitize_lane() {
    # The sanitizer and fuzz builds make only what they run: every in-process
    # test program, not the benchmarks and not the smoke test of the real program.
    local sanitize_targets=(resfile_test scaled_pictures_test program_resources_test
                            zunt_game_files_test zunt_game_board_test levelkit_test gdi_test
                            platform_wnd_tests view_tests shell_tests crosscheck_test
                            editor_tests zunt_startup_test hidpi_test hidpi_screens_test)
    step cmake --preset sanitize
    step cmake --build --preset sanitize -j "$jobs" --target "${sanitize_targets[@]}"
    step ctest --preset sanitize -j "$jobs" -L 'sanitize|platform|view|shell|crosscheck|editor'

    local fuzz_targets=(resfile_fuzz game_level_fuzz game_board_fuzz game_progress_fuzz)
    step cmake --preset fuzz
    step cmake --build --preset fuzz -j "$jobs" --target "${fuzz_targets[@]}"
    step ctest --preset fuzz -j "$jobs" -L fuzz
}

# The Windows builds make only what their checks need: the x64 one the
# programs, the test programs that run under Wine and the installer, the x86
# one (which cannot run here) the programs, their release zip and installer.
# The x86 one has a lane of its own, compiling while the x64 suite runs
# under Wine.
windows_x64_lane() {
    local windows_targets=(zunt zunt-edit platform_wnd_tests zunt_game_files_test
                           zunt_game_board_test view_tests shell_tests editor_tests
                           zunt-paint-busy-state windows-installer)
    step cmake --preset windows-x64
    step cmake --build --preset windows-x64 -j "$jobs" --target "${windows_targets[@]}"
    step ctest --preset windows-x64 -L windows
}

windows_x86_lane() {
    step cmake --preset windows-x86
    step cmake --build --preset windows-x86 -j "$jobs" --target windows-zip windows-installer
    step ctest --preset windows-x86 -L windows
}

# The browser build makes only what its tests need: the page and its zip,
# the test programs run under Node and the picture program, and those run
# in a page of headless Chromium; the page itself is played there too.
web_lane() {
    local web_targets=(web-dist zunt_game_files_test zunt_game_board_test view_tests
                       zunt-paint-busy-state)
    web_targets+=(shell_tests platform_wnd_tests)
    step cmake --preset web
    step cmake --build --preset web -j "$jobs" --target "${web_targets[@]}"
    step ctest --preset web -L web
}

# Each lane writes its log here; `tail -f` one to follow it.
logs=build-test-logs
rm -rf "$logs"
mkdir -p "$logs"

# Starts a lane in the background; its exit status lands in $logs/<lane>.status.
# The lane runs in a subshell of its own with errexit on, so its first failing
# step ends it.
start_lane() {
    (
        set +e
        (set -e; "$1"; stamp "${1%_lane} lane ended") >"$logs/$1.log" 2>&1
        echo $? >"$logs/$1.status"
    ) &
}

lanes=(linux_lane sanitize_lane windows_x64_lane windows_x86_lane web_lane)
echo "Running the lanes ${lanes[*]}; their logs are in $logs/."
for lane in "${lanes[@]}"; do
    start_lane "$lane"
done
wait

failed=()
for lane in "${lanes[@]}"; do
    echo "===== ${lane%_lane} ====="
    cat "$logs/$lane.log"
    [ "$(cat "$logs/$lane.status")" -eq 0 ] || failed+=("${lane%_lane}")
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED: ${failed[*]}"
    exit 1
fi
echo "Every lane passed."
