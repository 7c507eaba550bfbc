#!/usr/bin/env bash
# The one-copy check over a deliberately wrong pair must fail, naming the
# global the program and its library both define.
#   one_copy_wrong_pair.sh CHECK PROGRAM LIBRARY
set -uo pipefail
check="$1" program="$2" library="$3"
output="$(bash "$check" --module "$library" "$program" 2>&1)"
status=$?
echo "$output"
if [ "$status" -ne 1 ]; then
  echo "the check gave $status over a program and a library that both define g_probeSetting; expected 1" >&2
  exit 1
fi
if ! grep -q 'g_probeSetting' <<< "$output"; then
  echo "the check failed without naming g_probeSetting, the global defined twice" >&2
  exit 1
fi
echo "the check found the global linked into both"
