target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hotel_setup_page.cpp ${CMAKE_CURRENT_LIST_DIR}/hotel_setup_page.h
  ${CMAKE_CURRENT_LIST_DIR}/room_type_editor.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_page_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_page_parts.h
)
include(${CMAKE_CURRENT_LIST_DIR}/room_numbers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/setup_data.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/setup_widgets.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/rooms.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/seasons.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/types.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/details.cmake)
