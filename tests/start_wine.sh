#!/usr/bin/env bash
# Usage: start_wine.sh [FOLDER_OF_32_BIT_DLLS]
# Makes $WINEPREFIX if need be and starts Wine's background processes. If a test started them, they
# would hold its pipes open.
set -euo pipefail

mkdir -p "$WINEPREFIX"
log=$WINEPREFIX/start.log
# This fails, harmlessly, when an interrupted run has left its server behind.
wineserver --persistent=60 >"$log" 2>&1 || true
wineboot --init >>"$log" 2>&1 || {
  cat "$log"
  exit 1
}

# With a drive of its own the build folder is P:\, which Wine can spell in any locale.
ln -sfT "$PWD" "$WINEPREFIX/dosdevices/p:"

if (($#)); then
  # Wine sometimes makes this folder itself, empty.
  rm -rf "$WINEPREFIX/drive_c/windows/syswow64"
  ln -sT "$1" "$WINEPREFIX/drive_c/windows/syswow64"
fi
