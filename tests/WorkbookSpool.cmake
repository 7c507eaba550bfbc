# Opens the run's workbook spool: an empty folder for each of its PARTS (a
# comma-separated list) into which test::KeepOutput copies every workbook a
# test of that part keeps, for tests/platform/print to print when the part's
# tests have ended.
file(REMOVE_RECURSE "${SPOOL}")
string(REPLACE "," ";" parts "${PARTS}")
foreach(part ${parts})
  file(MAKE_DIRECTORY "${SPOOL}/${part}")
endforeach()
