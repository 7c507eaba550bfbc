# What the tests' main and the suite lists say about a case, over the probe
# program's cases that do wrong on purpose (state_probe/state_probe.cpp):
# a case that leaves a window registered, a setting changed, a window open or
# the open project set fails naming it, and the case after it finds the state
# as it was; so does a case for each other part (the checking tool's window
# registry, the report library's state) and for each thing the flags and the
# process parts hold (the form stack, the report object, the progress flags
# and clocks, the placement filter, both locks, the tool's state, the message
# handler, the log; the environment, the working folder, the override cursor,
# the application's font, palette and style, the default locale); a suite's set-up that leaves a window registered fails the run;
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

# The parts of the state (support/ProcessState.h, support/ReportLibraryState.h).
set(all_parts "the main program's window registry" "the checking tool's window registry" "the settings"
              "the shared state" "the top-level windows" "the program's flags and hooks" "the process"
              "the report library's state")

# The parts a case's failure names are exactly those given (ARGN).
function(expect_parts text name)
  case_output("${text}" "${name}" block)
  set(named "")
  foreach(part IN LISTS all_parts)
    string(FIND "${block}" "\n${part}:\n" at)
    if(NOT at EQUAL -1)
      list(APPEND named "${part}")
    endif()
  endforeach()
  set(wanted ${ARGN})
  if(NOT named STREQUAL wanted)
    string(JOIN ", " named_text ${named})
    string(JOIN ", " wanted_text ${wanted})
    set(errors ${errors} "${name} names the parts \"${named_text}\", not \"${wanted_text}\":\n${block}" PARENT_SCOPE)
  endif()
endfunction()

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
expect_parts("${text}" LeakProbe.LeavesAWindowRegistered "the main program's window registry")
expect_parts("${text}" LeakProbe.ChangesASetting "the settings")
expect_parts("${text}" LeakProbe.LeavesAWindowOpen "the top-level windows")
expect_parts("${text}" LeakProbe.LeavesTheOpenProjectSet "the shared state")
expect_case("${text}" LeakProbe.FindsNoWindowAndNoProject OK)
expect_case("${text}" LeakProbe.PutsBackWhatItChanged OK)

# 1b. Each other part, and each thing the flags and the process parts hold:
#     the case that leaves it changed fails naming the part and the line,
#     and the last case finds all of it as the suite found it.
run_probe("ToolLockProbe.*:PartProbe.*" rc text)
if(rc EQUAL 0)
  list(APPEND errors "the run of the cases that leave the other parts changed passed")
endif()
set(flags "the program's flags and hooks")
set(process "the process")
# A case that fails naming its part (and only that part) and its lines.
macro(expect_part_case name part)
  expect_case("${text}" ${name} FAILED "\n${part}:\n" ${ARGN})
  expect_parts("${text}" ${name} "${part}")
endmacro()
expect_part_case(PartProbe.LeavesAToolWindowRegistered "the checking tool's window registry" "+ Probe_ToolWindow: ")
expect_part_case(PartProbe.LeavesAFormOnTheStack "${flags}" "- form stack depth=0" "+ form stack depth=1")
# The report object made makes the library's log.
expect_case("${text}" PartProbe.LeavesTheReportObjectMade FAILED "+ report object=true" "+ ReportLog=true")
expect_parts("${text}" PartProbe.LeavesTheReportObjectMade "${flags}" "the report library's state")
expect_part_case(PartProbe.LeavesTheProgressCancelled "${flags}" "+ ProgressCancelled=true")
expect_part_case(PartProbe.LeavesTheProgressSliceChanged "${flags}" "+ progress event slice ms=")
expect_part_case(PartProbe.LeavesAProgressSliceClock "${flags}" "+ progress slice clock=")
expect_part_case(PartProbe.LeavesAProgressBarClock "${flags}" "+ progress bar clock=")
expect_part_case(PartProbe.LeavesThePlacementFilterTurned "${flags}" "+ windows kept on the screen=")
expect_part_case(PartProbe.HoldsTheMainProgramsLock "${flags}" "+ main program's instance lock held=true")
expect_part_case(ToolLockProbe.HoldsTheCheckingToolsLock "${flags}" "+ checking tool's lock held=true")
expect_part_case(PartProbe.LeavesTheToolsStateChanged "${flags}" "+ ToolState.RunAbortFlag=true")
expect_part_case(PartProbe.LeavesAMessageHandler "${flags}" "+ message handler=true")
expect_part_case(PartProbe.LeavesALog "${flags}" "+ log=true")
expect_part_case(PartProbe.SetsAnEnvironmentVariable "${process}" "+ environment FENDLE_PROBE_VARIABLE=set")
expect_part_case(PartProbe.ChangesTheWorkingFolder "${process}" "+ working folder=/\n")
expect_part_case(PartProbe.LeavesAnOverrideCursor "${process}" "- override cursor=none" "+ override cursor=3")
expect_part_case(PartProbe.ChangesTheApplicationsFont "${process}" "+ application font=")
expect_part_case(PartProbe.ChangesTheApplicationsPalette "${process}" "+ application palette window=#123456")
expect_part_case(PartProbe.ChangesTheApplicationsStyle "${process}" "+ style=")
expect_part_case(PartProbe.ChangesTheDefaultLocale "${process}" "+ default locale=de_DE")
expect_part_case(PartProbe.LeavesTheReportLibrarysStateChanged "the report library's state" "+ PartNote=\"probe\"")
expect_case("${text}" PartProbe.FindsEveryPartAsTheSuiteFoundIt OK)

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
