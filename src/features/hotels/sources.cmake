target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/choose_hotel_screen.h)
