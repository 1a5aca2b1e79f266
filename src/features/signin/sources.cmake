target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sign_in_screen.h)
