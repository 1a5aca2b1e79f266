target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/activity_screen.h)
