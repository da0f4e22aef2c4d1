#!/usr/bin/env bash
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
