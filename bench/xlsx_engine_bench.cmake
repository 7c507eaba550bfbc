# The comparison writer of the workbook engine benchmark (used only here).
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(${name} PRIVATE PkgConfig::XLSXWRITER)
