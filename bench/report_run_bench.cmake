# The report run benchmark makes the common report sheets with the report
# library and compares with libxlsxwriter. The report library comes first on
# the link line, as for the report tests, so the program binds to the
# library's one copy of the shared state (a second copy in the program would
# be destroyed twice at exit); the program's symbols are exported for the same.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
get_target_property(report_run_libs ${name} LINK_LIBRARIES)
set_property(TARGET ${name} PROPERTY LINK_LIBRARIES tabulon40 ${report_run_libs} PkgConfig::XLSXWRITER)
set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
# It makes its reports from the built template workbooks (bin/フォームExl).
add_dependencies(${name} templates)
