target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/not_added_screen.h)
