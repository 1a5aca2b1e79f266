target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/link_status_line.cpp ${CMAKE_CURRENT_LIST_DIR}/link_status_line.h
  ${CMAKE_CURRENT_LIST_DIR}/link_status_words.cpp ${CMAKE_CURRENT_LIST_DIR}/link_status_words.h
  ${CMAKE_CURRENT_LIST_DIR}/share_link.cpp ${CMAKE_CURRENT_LIST_DIR}/share_link.h
)
