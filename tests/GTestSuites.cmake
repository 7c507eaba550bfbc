# One CTest test per GoogleTest test suite of a test program (each case its
# own test where a program's cases are long): a test program's start (the
# loader, Qt, the fonts, the masters each test reads) costs about a sixth of
# a second, which one process per case paid some 2,900 times a run. A suite's
# cases run one after the other in one process, in their order; each still
# passes alone (--gtest_filter on one case), and a failure names its case in
# the test's output.
#
# fendle_gtest_suites(<target> PREFIX <name prefix> FILTER <gtest filter>
#                     TIMEOUT <seconds a case> COST <weight a case>
#                     [EACH_CASE] PROPERTIES <test properties…>)
# lists the program's tests when CTest reads the test list (the program is
# built by then), again whenever the program or this file is newer than the
# list.
#
# What a test did shows in CTest's summary:
# - A suite that skipped a case (GTEST_SKIP) and failed none is "Skipped":
#   the tests' main ends such a run with the code --fendle_skip_exit_code
#   gives it, the test's SKIP_RETURN_CODE (support/test_main.cpp). Not SKIP_REGULAR_EXPRESSION: a
#   match of it marks the test skipped whatever its exit code, so a suite
#   with one skipped and one failed case would show skipped. scripts/test
#   lists the skipped cases with their reasons after the run.
# - A disabled case (DISABLED_ case or suite) is a test of its own with the
#   DISABLED property: CTest lists it under the tests that did not run,
#   "(Disabled)", and never starts it.

# CTest reads the generated lists with no policies of the project set; the
# functions keep the policies of their definition, and the includer's are
# left as they were.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)

function(fendle_gtest_suites target)
  cmake_parse_arguments(A "EACH_CASE" "PREFIX;FILTER;TIMEOUT;COST;PART" "PROPERTIES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}[${A_PART}]")
  set(each "OFF")
  if(A_EACH_CASE)
    set(each "ON")
  endif()
  # Bracket arguments keep the properties' semicolons and texts as they are.
  string(REPLACE "]==]" "" props "${A_PROPERTIES}")
  set(content "set(_prog [==[$<TARGET_FILE:${target}>]==])
set(_list [==[${base}_suites.cmake]==])
if(EXISTS \"\${_prog}\")
  include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])
  fendle_suite_list_stale(\"\${_prog}\" \"\${_list}\" \"\${CMAKE_CURRENT_LIST_FILE}\" _stale)
  if(_stale)
    fendle_write_suite_tests(PROGRAM \"\${_prog}\" OUT \"\${_list}\" CMAKE [==[${CMAKE_COMMAND}]==]
      WORKDIR [==[${CMAKE_BINARY_DIR}/tests]==] FILTER [==[${A_FILTER}]==] PREFIX [==[${A_PREFIX}]==]
      TIMEOUT ${A_TIMEOUT} COST ${A_COST} EACH_CASE ${each} PROPERTIES [==[${props}]==])
  endif()
  include(\"\${_list}\")
else()
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# Run by CTest: whether the program's list has to be written (again): it is
# missing, older than the program or than the include that reads it, or it
# records a listing that failed or found no test. Such a listing is tried
# again at every run, so a program that once could not list its tests (a
# display or library missing then) does not stay one failing test until it
# is rebuilt.
function(fendle_suite_list_stale prog list include out)
  set(stale FALSE)
  if(NOT EXISTS "${list}" OR NOT "${list}" IS_NEWER_THAN "${prog}" OR NOT "${list}" IS_NEWER_THAN "${include}"
     OR NOT "${list}" IS_NEWER_THAN "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    set(stale TRUE)
  else()
    file(STRINGS "${list}" failed LIMIT_COUNT 1 REGEX "(NOT_LISTED|NO_TESTS)\\]==\\]")
    if(failed)
      set(stale TRUE)
    endif()
  endif()
  set(${out} ${stale} PARENT_SCOPE)
endfunction()

# Run by CTest: writes the add_test lines of the program's suites (or cases).
function(fendle_write_suite_tests)
  cmake_parse_arguments(A "" "PROGRAM;OUT;CMAKE;WORKDIR;FILTER;PREFIX;TIMEOUT;COST;EACH_CASE" "PROPERTIES" ${ARGN})
  # (CTest reads this without CMAKE_COMMAND: the path comes from the build.)
  execute_process(COMMAND "${A_CMAKE}" -E env QT_QPA_PLATFORM=offscreen
                          "${A_PROGRAM}" --gtest_list_tests "--gtest_filter=${A_FILTER}"
                  WORKING_DIRECTORY "${A_WORKDIR}" TIMEOUT 120
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  get_filename_component(program "${A_PROGRAM}" NAME)
  if(NOT rc EQUAL 0)
    # A program that cannot list its tests is a failing test, never none.
    string(REPLACE "]==]" "" err "${err}")
    file(WRITE "${A_OUT}"
         "add_test([==[${A_PREFIX}NOT_LISTED]==] [==[${A_CMAKE}]==] -E false)\n"
         "message(WARNING [==[${program} --gtest_list_tests failed (${rc}): ${err}]==])\n")
    return()
  endif()
  # The negative patterns of the program's filter go with each suite's.
  set(negative "")
  string(FIND "${A_FILTER}" "-" dash)
  if(dash GREATER -1)
    string(SUBSTRING "${A_FILTER}" ${dash} -1 negative)
  endif()
  # "Suite." lines, then "  Case" lines; a parameter's value follows "  # ".
  string(REGEX REPLACE "  #[^\n]*" "" out "${out}")
  string(REPLACE ";" "" out "${out}")
  string(REPLACE "\n" ";" lines "${out}")
  set(suites "")
  set(suite "")
  set(disabled "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES "^DISABLED_" OR suite MATCHES "(^|/)DISABLED_")
        list(APPEND disabled "${suite}.${name}")
        continue()
      endif()
      if(NOT suite IN_LIST suites)
        list(APPEND suites "${suite}")
        set(cases_${suite} "")
      endif()
      list(APPEND cases_${suite} "${name}")
    endif()
  endforeach()
  # The exit code of a run that skipped a case and failed none (GoogleTest
  # itself ends with 0 or 1).
  set(skip_code 77)
  set(text "")
  foreach(suite IN LISTS suites)
    list(LENGTH cases_${suite} n)
    if(A_EACH_CASE)
      set(runs "")
      foreach(name IN LISTS cases_${suite})
        list(APPEND runs "${suite}.${name}")
      endforeach()
    else()
      set(runs "${suite}")
    endif()
    foreach(run IN LISTS runs)
      if(A_EACH_CASE)
        set(test "${A_PREFIX}${run}")
        set(filter "${run}")
        set(timeout ${A_TIMEOUT})
        set(cost ${A_COST})
      else()
        set(test "${A_PREFIX}${suite}")
        set(filter "${suite}.*${negative}")
        # A hang guard: the cases' limits together, within half an hour.
        math(EXPR timeout "${A_TIMEOUT} * ${n}")
        if(timeout GREATER 1800)
          set(timeout 1800)
        endif()
        math(EXPR cost "${A_COST} * ${n}")
      endif()
      string(APPEND text
        "add_test([==[${test}]==] [==[${A_PROGRAM}]==] [==[--gtest_filter=${filter}]==] --fendle_skip_exit_code=${skip_code})\n"
        "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${A_WORKDIR}]==] "
        "TIMEOUT ${timeout} COST ${cost} SKIP_RETURN_CODE ${skip_code} ${A_PROPERTIES})\n")
    endforeach()
  endforeach()
  foreach(run IN LISTS disabled)
    set(test "${A_PREFIX}${run}")
    string(APPEND text
      "add_test([==[${test}]==] [==[${A_PROGRAM}]==] [==[--gtest_filter=${run}]==] --gtest_also_run_disabled_tests)\n"
      "set_tests_properties([==[${test}]==] PROPERTIES DISABLED TRUE ${A_PROPERTIES})\n")
  endforeach()
  if(text STREQUAL "")
    string(APPEND text "add_test([==[${A_PREFIX}NO_TESTS]==] [==[${A_CMAKE}]==] -E false)\n")
  endif()
  file(WRITE "${A_OUT}" "${text}")
endfunction()

cmake_policy(POP)
