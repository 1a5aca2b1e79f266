target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/app_shell.h
  ${CMAKE_CURRENT_LIST_DIR}/palette_item.h)
include(${CMAKE_CURRENT_LIST_DIR}/command_palette.cmake)
