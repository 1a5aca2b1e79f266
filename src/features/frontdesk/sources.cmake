# What the other features may include of this one.
feature_callable(
  desk_openers.h
  desk_panels/live_desk_panel.h
  frontdesk_data/board_data.h
  frontdesk_data/frontdesk_state.h
  today_row.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/today_row.cpp ${CMAKE_CURRENT_LIST_DIR}/today_row.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_page.cpp ${CMAKE_CURRENT_LIST_DIR}/board_page.h
  ${CMAKE_CURRENT_LIST_DIR}/clean_list.cpp ${CMAKE_CURRENT_LIST_DIR}/clean_list.h
  ${CMAKE_CURRENT_LIST_DIR}/room_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/room_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/today_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/today_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_openers.cpp ${CMAKE_CURRENT_LIST_DIR}/desk_openers.h
)
include(${CMAKE_CURRENT_LIST_DIR}/frontdesk_data.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/board.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/frontdesk_widgets.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/desk_panels.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/check_in.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/stay_panels.cmake)
