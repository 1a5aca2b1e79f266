# Help and guides: the list of guides and how one opens, then every control that points at one.
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guides.cpp ${CMAKE_CURRENT_LIST_DIR}/guides.h
  ${CMAKE_CURRENT_LIST_DIR}/help.cpp ${CMAKE_CURRENT_LIST_DIR}/help.h
)
target_sources(tollora_kits PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/help_alert_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/help_alert_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/help_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/help_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/help_icon.cpp ${CMAKE_CURRENT_LIST_DIR}/help_icon.h
  ${CMAKE_CURRENT_LIST_DIR}/help_menu.cpp ${CMAKE_CURRENT_LIST_DIR}/help_menu.h
  ${CMAKE_CURRENT_LIST_DIR}/help_menu_button.cpp ${CMAKE_CURRENT_LIST_DIR}/help_menu_button.h
  ${CMAKE_CURRENT_LIST_DIR}/help_simple_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/help_simple_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/how_link.cpp ${CMAKE_CURRENT_LIST_DIR}/how_link.h
  ${CMAKE_CURRENT_LIST_DIR}/show_help_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/show_help_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/window_help.cpp ${CMAKE_CURRENT_LIST_DIR}/window_help.h
)
