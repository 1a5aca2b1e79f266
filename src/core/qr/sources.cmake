target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/photo_code.cpp ${CMAKE_CURRENT_LIST_DIR}/photo_code.h
  ${CMAKE_CURRENT_LIST_DIR}/qr_code_view.cpp ${CMAKE_CURRENT_LIST_DIR}/qr_code_view.h
  ${CMAKE_CURRENT_LIST_DIR}/qr_matrix.cpp ${CMAKE_CURRENT_LIST_DIR}/qr_matrix.h
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
target_link_libraries(tollora_core PRIVATE PkgConfig::QRENCODE)
