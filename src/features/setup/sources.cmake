target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/hotel_setup_page.h)
include(${CMAKE_CURRENT_LIST_DIR}/room_numbers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/setup_data.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/setup_widgets.cmake OPTIONAL)
