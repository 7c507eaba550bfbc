#!/usr/bin/env bash
# Every module of a process holds one copy of each global of the shared code.
# A variable (or a function with its static state) linked into both a program
# and a library it loads exists twice: each module then uses its own copy
# (settings made in one are not seen by the other), or, when the program
# exports its copy, both modules construct and destroy that one copy and the
# program ends with a double free.
#
#   one_copy_of_globals.sh [--owner SYMBOL] --module SHARED_OBJECT... PROGRAM...
#
# For each PROGRAM: the loader must load each --module from that very file
# (the program finds it through its search path), and no strong symbol
# (variable, constant or function; weak ones, such as inline functions,
# templates and typeinfo, are one object by the loader anyway) may be defined
# in two of the program and the modules. The program is read by its whole
# symbol table, so a copy it does not export counts too. With --owner, SYMBOL
# must be defined in exactly one of them (a check that the modules named are
# the ones this check expects).
set -euo pipefail

owner=""
modules=()
programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --owner) owner="${2:?--owner needs a symbol}"; shift 2 ;;
    --module) modules+=("${2:?--module needs a file}"); shift 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
if [ ${#modules[@]} -eq 0 ] || [ ${#programs[@]} -eq 0 ]; then
  echo "usage: $0 [--owner SYMBOL] --module SHARED_OBJECT... PROGRAM..." >&2
  exit 2
fi

# Names the linker gives every module of its own.
linker_names='^(_init|_fini|_start|main|__bss_start|_edata|_end|__data_start|data_start|_IO_stdin_used|__dso_handle|__TMC_END__|__libc_csu_init|__libc_csu_fini)$'
strong() { awk -v skip="$linker_names" '$2 ~ /^[BDGRST]$/ && $3 !~ skip { print $3 }' | sort -u; }
module_symbols() { nm -D --defined-only "$1" | strong; }
program_symbols() {
  local all
  all="$(nm --defined-only "$1" 2>/dev/null | strong)"
  if [ -n "$all" ]; then echo "$all"; else module_symbols "$1"; fi  # stripped: what it exports
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for i in "${!modules[@]}"; do
  [ -f "${modules[$i]}" ] || { echo "no such module: ${modules[$i]}" >&2; exit 2; }
  module_symbols "${modules[$i]}" > "$work/module$i"
done

failed=0
for program in "${programs[@]}"; do
  before="$failed"
  failed=0
  name="$(basename "$program")"
  [ -f "$program" ] || { echo "no such program: $program" >&2; exit 2; }
  # The loader's choice of each module: that very file, found by the program itself.
  loaded="$(LD_LIBRARY_PATH= ldd "$program")"
  for module in "${modules[@]}"; do
    file="$(basename "$module")"
    path="$(awk -v f="$file" '$1 == f && $2 == "=>" { print $3 }' <<< "$loaded")"
    if [ -z "$path" ] || [ "$path" = "not" ]; then
      echo "$name does not load $file from its own search path:" >&2
      grep -F "$file" <<< "$loaded" >&2 || echo "  (not among its libraries)" >&2
      failed=1
    elif [ "$(realpath "$path")" != "$(realpath "$module")" ]; then
      echo "$name loads $file from $path, not from $module" >&2
      failed=1
    fi
  done
  program_symbols "$program" > "$work/program"
  files=("$work/program")
  labels=("$name")
  for i in "${!modules[@]}"; do
    files+=("$work/module$i")
    labels+=("$(basename "${modules[$i]}")")
  done
  for ((a = 0; a < ${#files[@]}; a++)); do
    for ((b = a + 1; b < ${#files[@]}; b++)); do
      both="$(comm -12 "${files[$a]}" "${files[$b]}")"
      if [ -n "$both" ]; then
        echo "defined in both ${labels[$a]} and ${labels[$b]} ($(wc -l <<< "$both") symbols):" >&2
        c++filt <<< "$both" | paste -d '\t' - <(echo "$both") | sed -n "1,40s/^/  /p" >&2
        failed=1
      fi
    done
  done
  if [ -n "$owner" ]; then
    holders=()
    for ((a = 0; a < ${#files[@]}; a++)); do
      grep -qxF -- "$owner" "${files[$a]}" && holders+=("${labels[$a]}")
    done
    if [ ${#holders[@]} -ne 1 ]; then
      echo "$owner should be defined in exactly one module of $name; defined in: ${holders[*]:-none}" >&2
      failed=1
    fi
  fi
  [ "$failed" = 0 ] && echo "$name: each of the $(cat "${files[@]}" | wc -l) globals of it and of ${labels[*]:1} defined once"
  [ "$before" = 0 ] || failed=1
done
exit "$failed"
