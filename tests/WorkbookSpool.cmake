# Opens the run's workbook spool: an empty folder into which test::KeepOutput
# copies every workbook a test keeps, for tests/platform/print to print at the end.
file(REMOVE_RECURSE "${SPOOL}")
file(MAKE_DIRECTORY "${SPOOL}")
