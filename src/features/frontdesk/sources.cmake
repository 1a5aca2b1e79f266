target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/board_page.h
  ${CMAKE_CURRENT_LIST_DIR}/today_row.cpp ${CMAKE_CURRENT_LIST_DIR}/today_row.h)
include(${CMAKE_CURRENT_LIST_DIR}/frontdesk_data.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/frontdesk_widgets.cmake OPTIONAL)
