# What the other features may include of this one.
feature_callable(
  shell_page.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/nav.cpp ${CMAKE_CURRENT_LIST_DIR}/nav.h
  ${CMAKE_CURRENT_LIST_DIR}/palette_items.cpp ${CMAKE_CURRENT_LIST_DIR}/palette_items.h
  ${CMAKE_CURRENT_LIST_DIR}/shell_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/shell_rules.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_shell.cpp ${CMAKE_CURRENT_LIST_DIR}/app_shell.h
  ${CMAKE_CURRENT_LIST_DIR}/bar_actions.h
  ${CMAKE_CURRENT_LIST_DIR}/bar_menus.cpp ${CMAKE_CURRENT_LIST_DIR}/bar_menus.h
  ${CMAKE_CURRENT_LIST_DIR}/bottom_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/bottom_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/menu_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/menu_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/nav_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/nav_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/rail.cpp ${CMAKE_CURRENT_LIST_DIR}/rail.h
  ${CMAKE_CURRENT_LIST_DIR}/refresh_button.cpp ${CMAKE_CURRENT_LIST_DIR}/refresh_button.h
  ${CMAKE_CURRENT_LIST_DIR}/shell_page.cpp ${CMAKE_CURRENT_LIST_DIR}/shell_page.h
  ${CMAKE_CURRENT_LIST_DIR}/sidebar.cpp ${CMAKE_CURRENT_LIST_DIR}/sidebar.h
  ${CMAKE_CURRENT_LIST_DIR}/top_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/top_bar.h
)
include(${CMAKE_CURRENT_LIST_DIR}/command_palette.cmake)
