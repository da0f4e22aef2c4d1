#!/usr/bin/env bash
# Usage: exe_test.sh OBJDUMP EXE FORMAT
# Checks that the .exe is a console program of that format and imports system DLLs only.
set -euo pipefail

actual=$(LC_ALL=C "$1" -p "$2" |
  sed -nE 's/.*file format (.*)/\1/p; s/^Subsystem.*\((.*)\)/\1/p; s/.*DLL Name: (.*)/\1/p')
diff <(printf '%s\n' "$3" "Windows CUI" KERNEL32.dll msvcrt.dll) - <<<"$actual"
