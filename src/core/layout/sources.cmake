# Reading order is the overlay's too, which the framework holds.
target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/focus_order.cpp ${CMAKE_CURRENT_LIST_DIR}/focus_order.h
  ${CMAKE_CURRENT_LIST_DIR}/focus_return.cpp ${CMAKE_CURRENT_LIST_DIR}/focus_return.h
)
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/heights_by_width.h
  ${CMAKE_CURRENT_LIST_DIR}/width_arrangement.h
  ${CMAKE_CURRENT_LIST_DIR}/page_placeholder.cpp ${CMAKE_CURRENT_LIST_DIR}/page_placeholder.h
  ${CMAKE_CURRENT_LIST_DIR}/screen_size.cpp ${CMAKE_CURRENT_LIST_DIR}/screen_size.h
)
