#!/usr/bin/env bash
# The 64-bit installer under Wine, in a Wine prefix of its own made fresh for
# this test (on the display of the test session): installed silently for the
# current user, then its files, Start menu links and the entry in the list of
# installed programs checked; the installed game is started and plays the
# first shipped level, which must leave the progress in the per-user game
# folder; then uninstalled silently, which must remove what it installed and
# keep the player's per-user game folder.
#
# Usage: wine_installer_test.sh SESSION_DIR PATH_TO_SETUP_EXE LEVELS_DIR VERSION
set -euo pipefail

session=$1
installer=$(realpath "$2")
levels=$(realpath "$3")
version=$4
here=$(dirname "$(realpath "$0")")
. "$here/wine_env.sh"
. "$here/../support/x11_display.sh"
export DISPLAY=":$(head -n1 "$session/display")"

work=$(mktemp -d)
export WINEPREFIX="$work/prefix"
cleanup() {
    "$(wine_server)" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs a Windows program in the test's prefix and waits until every program
# it started has ended too.
wine_wait() {
    "$zunt_wine" "$@" </dev/null
    "$(wine_server)" -w
}

# The current user's folders named by these environment variables, as paths
# of this machine, one a line: C:\ is the prefix's drive_c.
user_folders() {
    local script="" name
    for name in "$@"; do
        script+="${script:+&}echo %$name%"
    done
    "$zunt_wine" cmd /c "$script" </dev/null | tr -d '\r' |
        sed -e 's|\\|/|g' -e "s|^[Cc]:|$WINEPREFIX/drive_c|"
}

# The values of the installer's entry in the list of installed programs, as
# "name|data" lines; nothing when there is no entry.
uninstall_entry() {
    "$zunt_wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zunt' \
        </dev/null 2>/dev/null | tr -d '\r' |
        awk '$2 ~ /^REG_/ { name = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); print name "|" $0 }'
}

timeout 240 "$zunt_wine" wineboot --init </dev/null >"$work/wineboot.log" 2>&1 ||
    { cat "$work/wineboot.log"; fail "Wine could not make its prefix"; }
# Windows of this prefix are not left to a window manager there is none of.
"$zunt_wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
{ read -r local_data; read -r roaming_data; } < <(user_folders LOCALAPPDATA APPDATA)
start_menu="$roaming_data/Microsoft/Windows/Start Menu/Programs"
install_dir="$local_data/Programs/Zunt"

wine_wait "$installer" /S || fail "the silent install ended with an error"

# The programs, the texts and the shipped levels, where the game looks for
# the levels it came with.
for file in zunt.exe zunt-edit.exe README.txt LICENSE.txt uninstall.exe; do
    [ -f "$install_dir/$file" ] || fail "$file is not installed"
done
count=0
for level in "$levels"/level*.lvl; do
    cmp -s "$level" "$install_dir/share/zunt/levels/$(basename "$level")" ||
        fail "$(basename "$level") is not installed as shipped"
    count=$((count + 1))
done
[ ! -e "$install_dir/levels" ] || fail "the installation folder has a levels folder of its own"
for link in "Zunt.lnk" "Zunt Level Editor.lnk"; do
    [ -f "$start_menu/$link" ] || fail "no Start menu link $link"
done

# The entry in the list of installed programs.
# value name | what it must hold (an extended regular expression)
entries=(
    "DisplayName|Zunt"
    "DisplayVersion|${version//./\\.}"
    "Publisher|The Zunt developers"
    "DisplayIcon|.*\\\\Programs\\\\Zunt\\\\zunt\\.exe,0"
    "UninstallString|\".*\\\\Programs\\\\Zunt\\\\uninstall\\.exe\""
    "QuietUninstallString|\".*\\\\uninstall\\.exe\" /S"
    "EstimatedSize|0x[0-9a-f]+"
)
uninstall_entry >"$work/entry"
for entry in "${entries[@]}"; do
    IFS='|' read -r name want <<<"$entry"
    got=$(awk -F'|' -v name="$name" '$1 == name { print $2 }' "$work/entry")
    [[ "$got" =~ ^${want}$ ]] || fail "the uninstall entry's $name is '$got'"
done
size_kb=$(($(awk -F'|' '$1 == "EstimatedSize" { print $2 }' "$work/entry")))
[ "$size_kb" -gt 100 ] || fail "the uninstall entry's size is $size_kb KB"
echo "ok: installed $count levels; the uninstall entry says $size_kb KB"

# The installed game, started in its installation folder, plays in the
# per-user game folder: Left clears the first shipped level in one move, at
# its par, and Game > Exit saves level 2 there, never in the installation
# folder. The uninstaller must leave that progress.
game_pid=""
(cd "$install_dir" && exec "$zunt_wine" "$install_dir/zunt.exe" </dev/null >"$work/zunt.log" 2>&1) &
game_pid=$!
wid=$(x11_window 90 Zunt) ||
    fail "the installed game showed no window titled Zunt"
xdotool windowfocus --sync "$wid"
sleep 1
xdotool key --delay 80 Left
sleep 2
xdotool key --delay 80 alt+g
sleep 0.5
xdotool key --delay 80 x
x11_wait_exit "$game_pid" 300 "installed game" "Game > Exit"
progress="$local_data/Zunt/levels/settings.dat"
[ -f "$progress" ] || fail "the installed game saved no progress in $local_data/Zunt"
[ "$(od -An -tu1 "$progress" | xargs)" = "2 2 13 10 48" ] ||
    fail "the installed game saved $(od -An -tu1 "$progress" | xargs), not level 2 at score 0"
[ ! -e "$install_dir/levels/settings.dat" ] && [ ! -e "$install_dir/settings.dat" ] ||
    fail "the installed game saved progress in its installation folder"
echo "ok: the installed game played level 1 and saved in the per-user game folder"

wine_wait "$install_dir/uninstall.exe" /S || fail "the silent uninstall ended with an error"
[ ! -e "$install_dir" ] || fail "the uninstall left $(find "$install_dir" | head -n5)"
for link in "Zunt.lnk" "Zunt Level Editor.lnk"; do
    [ ! -e "$start_menu/$link" ] || fail "the uninstall left the Start menu link $link"
done
[ -z "$(uninstall_entry)" ] || fail "the uninstall left its entry"
[ "$(od -An -tu1 "$progress" | xargs)" = "2 2 13 10 48" ] ||
    fail "the uninstall did not leave the player's progress"
echo "PASS"
