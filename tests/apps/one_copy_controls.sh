#!/usr/bin/env bash
# The one-copy check's own controls over the probe: a right pair passes, and
# each of its checks fails, naming what it found, when its own condition
# does not hold (the rest of the pair being right).
#   one_copy_controls.sh CHECK RIGHT_PROGRAM WRONG_PROGRAM LIBRARY
# RIGHT_PROGRAM loads LIBRARY and holds no copy of its state; WRONG_PROGRAM
# links the state into itself too.
set -uo pipefail
check="$1" right="$2" wrong="$3" library="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
lib="$(basename "$library")"
# The same library at another path (the loader takes the program's own copy),
# and under a name the program does not load.
mkdir -p "$work/elsewhere"
cp "$library" "$work/elsewhere/$lib"
cp "$library" "$work/libone_copy_probe_unlinked.so"

# The probe's global as the linker names it (a std::string carries the ABI tag).
owner=_Z14g_probeSettingB5cxx11
failed=0
# name | expected status | a text the output must hold | the check's arguments
run() {
  local what="$1" want="$2" text="$3"
  shift 3
  local output status
  output="$(bash "$check" "$@" 2>&1)"
  status=$?
  if [ "$status" -ne "$want" ]; then
    echo "FAIL $what: the check gave $status, expected $want" >&2
    echo "$output" | sed 's/^/  /' >&2
    failed=1
  elif ! grep -qF -- "$text" <<< "$output"; then
    echo "FAIL $what: the output does not say \"$text\"" >&2
    echo "$output" | sed 's/^/  /' >&2
    failed=1
  else
    echo "ok   $what"
  fi
}

run "a right pair with its owner" 0 "defined once" \
  --owner "$owner" --module "$library" "$right"
run "a global linked into both" 1 "g_probeSetting" \
  --module "$library" "$wrong"
run "a module the program loads from another file" 1 "loads $lib from" \
  --module "$work/elsewhere/$lib" "$right"
run "a module the program does not load" 1 "does not load libone_copy_probe_unlinked.so" \
  --module "$work/libone_copy_probe_unlinked.so" "$right"
run "an owner defined nowhere" 1 "defined in: none" \
  --owner _Z19g_probeNoSuchSettingB5cxx11 --module "$library" "$right"
run "an owner defined twice" 1 "should be defined in exactly one module of $(basename "$wrong"); defined in: $(basename "$wrong") $lib" \
  --owner "$owner" --module "$library" "$wrong"
exit "$failed"
