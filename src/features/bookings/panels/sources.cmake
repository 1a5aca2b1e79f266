target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/money_checks.cpp ${CMAKE_CURRENT_LIST_DIR}/money_checks.h
  ${CMAKE_CURRENT_LIST_DIR}/room_pick.cpp ${CMAKE_CURRENT_LIST_DIR}/room_pick.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_panels.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_panels.h
  ${CMAKE_CURRENT_LIST_DIR}/cancel_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/cancel_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/number_tile.cpp ${CMAKE_CURRENT_LIST_DIR}/number_tile.h
  ${CMAKE_CURRENT_LIST_DIR}/panel_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/room_numbers_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/room_numbers_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/take_money_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/take_money_panel.h
)
