target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/location.cpp ${CMAKE_CURRENT_LIST_DIR}/location.h
  ${CMAKE_CURRENT_LIST_DIR}/page_move.cpp ${CMAKE_CURRENT_LIST_DIR}/page_move.h
  ${CMAKE_CURRENT_LIST_DIR}/page_stack.cpp ${CMAKE_CURRENT_LIST_DIR}/page_stack.h
  ${CMAKE_CURRENT_LIST_DIR}/route.cpp ${CMAKE_CURRENT_LIST_DIR}/route.h
  ${CMAKE_CURRENT_LIST_DIR}/router.cpp ${CMAKE_CURRENT_LIST_DIR}/router.h
  ${CMAKE_CURRENT_LIST_DIR}/router_view.cpp ${CMAKE_CURRENT_LIST_DIR}/router_view.h
)
