# What the other features may include of this one.
feature_callable(
  setup_data/setup_data.h
  setup_data/setup_dates.h
  setup_data/setup_records.h
  setup_data/setup_state.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hotel_setup_page.cpp ${CMAKE_CURRENT_LIST_DIR}/hotel_setup_page.h
  ${CMAKE_CURRENT_LIST_DIR}/room_type_editor.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_page_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_page_parts.h
)
include(${CMAKE_CURRENT_LIST_DIR}/setup_data.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/rooms.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/seasons.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/types.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/details.cmake)
