target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/home_data.cpp ${CMAKE_CURRENT_LIST_DIR}/home_data.h
  ${CMAKE_CURRENT_LIST_DIR}/home_values.cpp ${CMAKE_CURRENT_LIST_DIR}/home_values.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/home_cards.h
  ${CMAKE_CURRENT_LIST_DIR}/home_page.cpp ${CMAKE_CURRENT_LIST_DIR}/home_page.h
  ${CMAKE_CURRENT_LIST_DIR}/home_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/home_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/home_people_cards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_room_cards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_setup_card.cpp
  ${CMAKE_CURRENT_LIST_DIR}/home_today_cards.cpp
)
