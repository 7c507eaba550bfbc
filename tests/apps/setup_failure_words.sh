#!/usr/bin/env bash
# The words scripts/setup prints after a failed build (fendle_build_failure_words),
# over build logs captured from ninja: a build folder that makes warnings
# errors is told it stopped on a warning when the compiler made one an error
# and when GNU ld failed on its --fatal-warnings (a "warning:" line of the
# failed link before "ld returned 1 exit status"), and not for a link that
# failed on an error; a batch's failure gets the batch's advice.
#   setup_failure_words.sh SETUP
set -uo pipefail
# shellcheck source=/dev/null
. "$1"
set +e
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Two links of one ninja run (-k 0), GNU ld with --fatal-warnings: the first
# stopped on the linker's warning, the second on an undefined reference.
cat > "$work/gnu-ld-warning.log" <<'EOF'
[1/4] Building C object CMakeFiles/probe.dir/probe.c.o
[2/4] Linking C executable probe
FAILED: probe 
: && /usr/bin/cc  -fuse-ld=bfd -Wl,--fatal-warnings CMakeFiles/probe.dir/probe.c.o -o probe   && :
/usr/bin/ld.bfd: CMakeFiles/probe.dir/probe.c.o: in function `main':
probe.c:(.text+0x10): warning: the use of `tmpnam' is dangerous, better use `mkstemp'
collect2: error: ld returned 1 exit status
ninja: build stopped: subcommand failed.
EOF
cat > "$work/gnu-ld-error.log" <<'EOF'
[3/4] Building C object CMakeFiles/other.dir/other.c.o
[4/4] Linking C executable other
FAILED: other 
: && /usr/bin/cc  -fuse-ld=bfd -Wl,--fatal-warnings CMakeFiles/other.dir/other.c.o -o other   && :
/usr/bin/ld.bfd: CMakeFiles/other.dir/other.c.o: in function `main':
other.c:(.text+0x5): undefined reference to `helper'
collect2: error: ld returned 1 exit status
ninja: build stopped: subcommand failed.
EOF
sed '$d' "$work/gnu-ld-warning.log" > "$work/both-links.log"
cat "$work/gnu-ld-error.log" >> "$work/both-links.log"
# A warning of a step that went on, then a link that failed on an error.
{
  echo '[1/4] Generating the template workbooks'
  echo 'templatebuild: warning: sheet 2 has no print area'
  cat "$work/gnu-ld-error.log"
} > "$work/other-step-warning.log"
cat > "$work/compiler-werror.log" <<'EOF'
[7/40] Building CXX object src/CMakeFiles/fendle_core.dir/platform/ini/IniFile.cpp.o
FAILED: src/CMakeFiles/fendle_core.dir/platform/ini/IniFile.cpp.o 
/usr/bin/ccache /usr/bin/c++ -Wall -Wextra -Werror -c ../src/platform/ini/IniFile.cpp
../src/platform/ini/IniFile.cpp:12:9: error: unused variable ‘x’ [-Werror=unused-variable]
cc1plus: all warnings being treated as errors
ninja: build stopped: subcommand failed.
EOF
# lld with --fatal-warnings words the warning as an error.
cat > "$work/lld-fatal-warning.log" <<'EOF'
[2/4] Linking C executable probe
FAILED: probe 
: && /usr/bin/cc  -fuse-ld=lld -Wl,--fatal-warnings -Wl,-z,nosuchkw CMakeFiles/probe.dir/probe.c.o -o probe   && :
ld.lld: error: unknown -z value: nosuchkw
collect2: error: ld returned 1 exit status
ninja: build stopped: subcommand failed.
EOF
cat > "$work/batch.log" <<'EOF'
[12/40] Building CXX object src/CMakeFiles/fendle_core.dir/batches/fendle_core/export_1.cpp.o
FAILED: src/CMakeFiles/fendle_core.dir/batches/fendle_core/export_1.cpp.o 
/usr/bin/ccache /usr/bin/c++ -c /work/build/src/batches/fendle_core/export_1.cpp
../src/export/CodeNames.cpp:20:14: error: redefinition of ‘const QString fendle::{anonymous}::kModeExport’
ninja: build stopped: subcommand failed.
EOF

warning='The build failed on a warning'
batch='The build failed in a batch'
failed=0
# log | the folder's FENDLE_WERROR | what the words must say ("" for nothing)
check() {
  local log="$1" werror="$2" want="$3" said
  said="$(fendle_build_failure_words "$work/$log" "$werror")"
  if [ -z "$want" ] && [ -n "$said" ]; then
    echo "FAIL $log ($werror): expected nothing, it said:" >&2
    echo "$said" | sed 's/^/  /' >&2
    failed=1
  elif [ -n "$want" ] && ! grep -qF -- "$want" <<< "$said"; then
    echo "FAIL $log ($werror): it does not say \"$want\"; it said:" >&2
    echo "${said:-(nothing)}" | sed 's/^/  /' >&2
    failed=1
  else
    echo "ok   $log ($werror)"
  fi
}
check gnu-ld-warning.log ON "$warning"
check both-links.log ON "$warning"
check compiler-werror.log ON "$warning"
check batch.log ON "$batch"
check gnu-ld-warning.log OFF ""
check gnu-ld-error.log ON ""
check other-step-warning.log ON ""
check lld-fatal-warning.log ON ""
exit "$failed"
