target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/job_failure.cpp ${CMAKE_CURRENT_LIST_DIR}/job_failure.h
  ${CMAKE_CURRENT_LIST_DIR}/keep_file.cpp ${CMAKE_CURRENT_LIST_DIR}/keep_file.h
  ${CMAKE_CURRENT_LIST_DIR}/paper_print.cpp ${CMAKE_CURRENT_LIST_DIR}/paper_print.h
  ${CMAKE_CURRENT_LIST_DIR}/report_file.cpp ${CMAKE_CURRENT_LIST_DIR}/report_file.h
  ${CMAKE_CURRENT_LIST_DIR}/roll_printer.cpp ${CMAKE_CURRENT_LIST_DIR}/roll_printer.h
  ${CMAKE_CURRENT_LIST_DIR}/thermal.cpp ${CMAKE_CURRENT_LIST_DIR}/thermal.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsx_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_styles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_text.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsx_text.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsx_writer.h
  ${CMAKE_CURRENT_LIST_DIR}/zip_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/zip_writer.h
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# libzip is opened by the first archive (zip_writer.cpp), so only its headers are used here.
target_include_directories(tollora_core PRIVATE ${LIBZIP_INCLUDE_DIRS})
