# The report run benchmark makes the common report sheets with the report
# library and compares with libxlsxwriter.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(${name} PRIVATE tabulon40 PkgConfig::XLSXWRITER)
# It makes its reports from the built template workbooks (bin/フォームExl).
add_dependencies(${name} templates)
