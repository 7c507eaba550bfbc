#!/usr/bin/env bash
# The main program and the report library it loads hold one copy of each
# global of the shared code: a variable (or a static member, a guard) defined
# in both would be constructed and destroyed by each module on the one copy
# the program exports, and the program would end every session with a double
# free. Lists the data symbols (strong ones: a weak or unique object, as a
# typeinfo or an inline variable, is one object by the loader anyway) both
# define; none may be.
#   one_copy_of_globals.sh PROGRAM LIBRARY
set -euo pipefail
program="$1" library="$2"
globals() { nm -D --defined-only "$1" | awk '$2 ~ /^[BDGS]$/ && $3 !~ /^(__bss_start|_edata|_end)$/ { print $3 }' | sort -u; }
both="$(comm -12 <(globals "$program") <(globals "$library"))"
count="$(globals "$library" | wc -l)"
if ! globals "$library" | grep -qx '_ZN6fendle9AppConfigE'; then
  echo "the report library does not define the settings (fendle::AppConfig): not the library this check expects" >&2
  exit 1
fi
if [ -n "$both" ]; then
  echo "defined in both $(basename "$program") and $(basename "$library"):" >&2
  echo "$both" | c++filt | head -n 40 >&2
  exit 1
fi
echo "no global of the $count the report library defines is defined again in $(basename "$program")"
