target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/docs_settings_page.h ${CMAKE_CURRENT_LIST_DIR}/guests_screens.h)
