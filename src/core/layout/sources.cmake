target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/page_placeholder.cpp ${CMAKE_CURRENT_LIST_DIR}/page_placeholder.h
  ${CMAKE_CURRENT_LIST_DIR}/screen_size.cpp ${CMAKE_CURRENT_LIST_DIR}/screen_size.h
)
