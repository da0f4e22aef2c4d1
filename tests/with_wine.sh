#!/usr/bin/env bash
# Usage: with_wine.sh COMMAND...
# Runs the command with the settings that every Wine process needs. ctest calls it in the build
# folder.
set -euo pipefail

export WINEPREFIX=$PWD/wine
export WINEDEBUG=-all,err+all # Errors only: they say why a program didn't start.
export WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
export LC_ALL=C.UTF-8

# Wine dies at start-up when a randomly placed heap covers an address that it needs. Some containers
# don't let randomisation be turned off.
if setarch --addr-no-randomize true 2>/dev/null; then
  exec setarch --addr-no-randomize "$@"
fi
echo "Address randomisation can't be turned off here, so Wine may now and then fail to start." >&2
exec "$@"
