target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/list_page.cpp ${CMAKE_CURRENT_LIST_DIR}/list_page.h
  ${CMAKE_CURRENT_LIST_DIR}/painted_list.cpp ${CMAKE_CURRENT_LIST_DIR}/painted_list.h
)
