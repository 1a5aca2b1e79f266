target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/band_background.cpp ${CMAKE_CURRENT_LIST_DIR}/band_background.h
  ${CMAKE_CURRENT_LIST_DIR}/band_header.cpp ${CMAKE_CURRENT_LIST_DIR}/band_header.h
  ${CMAKE_CURRENT_LIST_DIR}/band_height.cpp ${CMAKE_CURRENT_LIST_DIR}/band_height.h
  ${CMAKE_CURRENT_LIST_DIR}/band_reach.cpp ${CMAKE_CURRENT_LIST_DIR}/band_reach.h
  ${CMAKE_CURRENT_LIST_DIR}/band_scope.h
  ${CMAKE_CURRENT_LIST_DIR}/page_header.cpp ${CMAKE_CURRENT_LIST_DIR}/page_header.h
)
