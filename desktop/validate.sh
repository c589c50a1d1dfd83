#!/usr/bin/env bash
# Checks the menu entry or the AppStream metadata with the desktop's own
# checkers; anything they find fails, except AppStream's pedantic notes.
#
# Usage: validate.sh desktop FILE | validate.sh metainfo FILE
set -euo pipefail
kind=$1
file=$2
skip=77

case "$kind" in
desktop)
    command -v desktop-file-validate >/dev/null ||
        { echo "SKIP: desktop-file-validate is not installed"; exit $skip; }
    # It prints nothing for a valid file and one line per fault otherwise.
    out=$(desktop-file-validate "$file" 2>&1) || true
    ;;
metainfo)
    command -v appstreamcli >/dev/null || { echo "SKIP: appstreamcli is not installed"; exit $skip; }
    out=$(appstreamcli validate --no-net --explain "$file" 2>&1) ||
        { echo "$out"; echo "FAIL: $file"; exit 1; }
    # Errors, warnings and infos (a missing content rating is only an info)
    # fail; pedantic notes are advice.
    out=$(grep -E '^[EWI]: ' <<<"$out" || true)
    ;;
*)
    echo "usage: validate.sh desktop|metainfo FILE"
    exit 2
    ;;
esac
if [ -n "$out" ]; then
    echo "$out"
    echo "FAIL: $file"
    exit 1
fi
echo "PASS: $file"
