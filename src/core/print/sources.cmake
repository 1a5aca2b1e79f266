target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsx_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_styles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_text.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsx_text.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsx_writer.h
  ${CMAKE_CURRENT_LIST_DIR}/zip_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/zip_writer.h
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(tollora_core PRIVATE PkgConfig::LIBZIP)
