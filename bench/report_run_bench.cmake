# The report run of the common field sheets against libxlsxwriter: the report
# library, and the program's symbols exported so it binds to its state.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(${name} PRIVATE tabulon40 PkgConfig::XLSXWRITER)
set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
