target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/board_data.cpp ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/board_data.h
  ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/check_in_rooms.cpp ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/check_in_rooms.h
  ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/frontdesk_api.cpp ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/frontdesk_api.h
  ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/frontdesk_state.cpp ${CMAKE_CURRENT_LIST_DIR}/frontdesk_data/frontdesk_state.h
)
