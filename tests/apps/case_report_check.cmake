# What the tests' main and the suite lists say about a case, over the probe
# program's cases that do wrong on purpose (state_probe/state_probe.cpp):
# a case that leaves a window registered, a setting changed, a window open or
# the open project set fails naming it, and the case after it finds the state
# as it was; a suite's set-up that leaves a window registered fails the run;
# a skipped case ends the run with the skip code and is listed with its
# reason; under CTest a suite with a skipped case shows "Skipped", a disabled
# case "(Disabled)", and a suite whose failure comes with a skip "Failed".
# cmake -DPROBE=<program> -DSUITES=<GTestSuites.cmake> -DWORK=<empty folder> -P case_report_check.cmake
cmake_minimum_required(VERSION 3.20)
include(${SUITES})

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(errors "")

function(run_probe filter out_rc out_text)
  # ARGN: NAME=VALUE settings for the environment, then the program's own arguments.
  set(env "")
  set(args "")
  foreach(a ${ARGN})
    if(a MATCHES "^--")
      list(APPEND args "${a}")
    else()
      list(APPEND env "${a}")
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=FENDLE_SKIPPED_CASES QT_QPA_PLATFORM=offscreen ${env}
                          "${PROBE}" "--gtest_filter=${filter}" ${args}
                  WORKING_DIRECTORY "${WORK}" TIMEOUT 300
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} "${rc}" PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

# The output of one case: from its "[ RUN      ]" line to its result line.
function(case_output text name out)
  string(FIND "${text}" "[ RUN      ] ${name}\n" from)
  if(from EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" ${from} -1 rest)
  string(FIND "${rest}" "] ${name} (" to)
  if(to EQUAL -1)
    set(${out} "${rest}" PARENT_SCOPE)
  else()
    math(EXPR to "${to} + 2")
    string(SUBSTRING "${rest}" 0 ${to} block)
    string(SUBSTRING "${rest}" ${to} -1 tail)
    string(REGEX MATCH "^[^\n]*" line "${tail}")
    set(${out} "${block}${line}\n" PARENT_SCOPE)
  endif()
endfunction()

macro(expect_case text name result)
  case_output("${text}" "${name}" block)
  if(block STREQUAL "")
    list(APPEND errors "${name} did not run")
  elseif(NOT block MATCHES "\\[ +${result} +\\] ${name} \\(")
    list(APPEND errors "${name} did not end ${result}:\n${block}")
  else()
    foreach(needle ${ARGN})
      string(FIND "${block}" "${needle}" at)
      if(at EQUAL -1)
        list(APPEND errors "${name}: its output does not say \"${needle}\":\n${block}")
      endif()
    endforeach()
  endif()
endmacro()

# 1. Cases that leave state changed fail, naming the part and the change;
#    the case after each finds the state as it was.
run_probe("LeakProbe.*" rc text)
if(rc EQUAL 0)
  list(APPEND errors "the run of the leaking cases passed")
endif()
expect_case("${text}" LeakProbe.LeavesAWindowRegistered FAILED
            "the main program's window registry:" "+ Probe_Window: window")
expect_case("${text}" LeakProbe.FindsTheRegistryAsItWas OK)
expect_case("${text}" LeakProbe.ChangesASetting FAILED
            "the settings:" "- AppConfig.BCode=\"000000\"" "+ AppConfig.BCode=\"PROBE-BCODE\"")
expect_case("${text}" LeakProbe.FindsTheSettingAsItWas OK)
expect_case("${text}" LeakProbe.LeavesAWindowOpen FAILED
            "the top-level windows:" "+ shown QWidget Probe_Open \"残された窓\"")
expect_case("${text}" LeakProbe.LeavesTheOpenProjectSet FAILED
            "the shared state:" "+ CurrentGyomu.業務コード=424242")
expect_case("${text}" LeakProbe.FindsNoWindowAndNoProject OK)
expect_case("${text}" LeakProbe.PutsBackWhatItChanged OK)

# 2. A suite's set-up that leaves state changed fails the run.
run_probe("SuiteLeakProbe.*" rc text)
expect_case("${text}" SuiteLeakProbe.SeesTheSuitesWindow OK)
if(rc EQUAL 0 OR NOT text MATCHES "SetUpTestSuite or TearDownTestSuite left process-wide state changed"
   OR NOT text MATCHES "\\+ Probe_Suite: window")
  list(APPEND errors "the suite's set-up that left a window registered did not fail the run (${rc}):\n${text}")
endif()

# 3. A skipped case: the skip code, and its name and reason in the list.
set(list_file "${WORK}/skipped.txt")
run_probe("SkipProbe.*" rc text "FENDLE_SKIPPED_CASES=${list_file}" --fendle_skip_exit_code=77)
if(NOT rc EQUAL 77)
  list(APPEND errors "a run with a skipped case ended with ${rc}, not the skip code 77:\n${text}")
endif()
file(READ "${list_file}" listed)
if(NOT listed STREQUAL "SkipProbe.SkipsWithAReason: the probe's reason to skip\n")
  list(APPEND errors "the skipped case was listed as \"${listed}\"")
endif()
run_probe("SkipProbe.*" rc text)
if(NOT rc EQUAL 0)
  list(APPEND errors "without a skip code a run with a skipped case ended with ${rc}")
endif()
run_probe("SkipProbe.*:LeakProbe.LeavesAWindowRegistered" rc text --fendle_skip_exit_code=77)
if(NOT rc EQUAL 1)
  list(APPEND errors "a run with a skipped and a failed case ended with ${rc}, not 1")
endif()

# 4. As CTest shows the probe's suites listed by GTestSuites.cmake.
set(ct "${WORK}/ctest")
file(MAKE_DIRECTORY "${ct}")
fendle_write_suite_tests(PROGRAM "${PROBE}" OUT "${ct}/suites.cmake" CMAKE "${CMAKE_COMMAND}" WORKDIR "${WORK}"
                         FILTER "SkipProbe.*:SuiteLeakProbe.*:PassProbe.*"
                         PREFIX "probe/" TIMEOUT 60 COST 1 EACH_CASE OFF
                         PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
file(WRITE "${ct}/CTestTestfile.cmake" "include([==[${ct}/suites.cmake]==])\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=FENDLE_SKIPPED_CASES "${CMAKE_CTEST_COMMAND}" --timeout 120
                WORKING_DIRECTORY "${ct}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
foreach(pair "probe/SkipProbe [.]+[*]+Skipped" "probe/SkipProbe[.]DISABLED_NeverRuns [.]+[*]+Not Run [(]Disabled[)]"
             "probe/SuiteLeakProbe [.]+[*]+Failed" "probe/PassProbe [.]+ +Passed"
             "[0-9]+ - probe/SkipProbe [(]Skipped[)]" "[0-9]+ - probe/SkipProbe[.]DISABLED_NeverRuns [(]Disabled[)]")
  if(NOT text MATCHES "${pair}")
    list(APPEND errors "CTest's output has no line matching \"${pair}\":\n${text}${err}")
  endif()
endforeach()

if(errors)
  string(JOIN "\n\n" message ${errors})
  message(FATAL_ERROR "${message}")
endif()
message(STATUS "case report: leaks fail and are put back, skips and disabled cases show")
