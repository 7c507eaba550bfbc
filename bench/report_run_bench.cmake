# The report run benchmark makes workbooks with the report library and
# compares with the plain C writer of the workbook engine benchmark. The
# report library comes first on the link line, as for the report tests, so
# the program binds to the library's one copy of the shared state (a second
# copy in the program would be destroyed twice at exit).
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
get_target_property(report_run_libs ${name} LINK_LIBRARIES)
set_property(TARGET ${name} PROPERTY LINK_LIBRARIES tabulon40 ${report_run_libs} PkgConfig::XLSXWRITER)
set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
