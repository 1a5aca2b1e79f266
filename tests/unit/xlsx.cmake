find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
tollora_test(tst_xlsx_writer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_xlsx_writer.cpp LIBS PkgConfig::LIBZIP)
# A zone away from UTC, so a time is seen to keep its own calendar day.
set_property(TEST tst_xlsx_writer APPEND PROPERTY ENVIRONMENT TZ=Asia/Kolkata)
tollora_test(tst_xlsx_openpyxl SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_xlsx_openpyxl.cpp LIBS tollora_pdf_readers)
