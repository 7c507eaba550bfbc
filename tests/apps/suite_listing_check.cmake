# The suite lists of tests/GTestSuites.cmake, as CTest reads them: a program
# whose listing fails gives one failing test, and is listed again at the
# next run, so that once it lists its suites they replace that test.
# cmake -DWORK=<empty folder> -P suite_listing_check.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../GTestSuites.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(prog "${WORK}/prog")
set(list "${WORK}/list.cmake")
set(include "${WORK}/include.cmake")
file(WRITE "${include}" "")
# A stand-in test program: fails to list while WORK/fail exists, as a
# program does without its display; otherwise one suite of two cases.
file(WRITE "${prog}" "#!/bin/sh\nif [ -e \"${WORK}/fail\" ]; then echo 'cannot connect to display' >&2; exit 3; fi\n"
                     "printf 'ListedSuite.\\n  First\\n  Second\\n'\n")
file(CHMOD "${prog}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(TOUCH "${WORK}/fail")

function(list_now)
  fendle_write_suite_tests(PROGRAM "${prog}" OUT "${list}" CMAKE "${CMAKE_COMMAND}" WORKDIR "${WORK}" FILTER "*" PREFIX "x/"
                           TIMEOUT 10 COST 1 EACH_CASE OFF PROPERTIES "")
endfunction()

list_now()
file(READ "${list}" text)
if(NOT text MATCHES "x/NOT_LISTED" OR text MATCHES "ListedSuite")
  message(FATAL_ERROR "a failed listing did not give the one failing test:\n${text}")
endif()
fendle_suite_list_stale("${prog}" "${list}" "${include}" stale)
if(NOT stale)
  message(FATAL_ERROR "a failed listing is kept until the program is rebuilt")
endif()

file(REMOVE "${WORK}/fail")
list_now()
file(READ "${list}" text)
if(text MATCHES "NOT_LISTED" OR NOT text MATCHES "add_test\\(\\[==\\[x/ListedSuite\\]==\\]")
  message(FATAL_ERROR "the listing after the failure did not list the suite:\n${text}")
endif()
fendle_suite_list_stale("${prog}" "${list}" "${include}" stale)
if(stale)
  message(FATAL_ERROR "a good listing newer than its program is listed again at every run")
endif()
message(STATUS "suite listing: a failed listing is tried again, a good one kept")
