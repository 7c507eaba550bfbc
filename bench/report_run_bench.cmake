# The report run benchmark makes workbooks with the report library and
# compares with the plain C writer of the workbook engine benchmark.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(${name} PRIVATE tabulon40 PkgConfig::XLSXWRITER)
