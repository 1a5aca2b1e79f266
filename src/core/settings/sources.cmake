target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/locale_controller.cpp ${CMAKE_CURRENT_LIST_DIR}/locale_controller.h
  ${CMAKE_CURRENT_LIST_DIR}/prefs.cpp ${CMAKE_CURRENT_LIST_DIR}/prefs.h
  ${CMAKE_CURRENT_LIST_DIR}/settings_file_prefs.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_file_prefs.h
  ${CMAKE_CURRENT_LIST_DIR}/theme_mode_controller.cpp ${CMAKE_CURRENT_LIST_DIR}/theme_mode_controller.h
)
