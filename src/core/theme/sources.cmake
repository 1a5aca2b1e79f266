target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_fonts.cpp ${CMAKE_CURRENT_LIST_DIR}/app_fonts.h
)
target_sources(tollora_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/icon.cpp ${CMAKE_CURRENT_LIST_DIR}/icon.h
  ${CMAKE_CURRENT_LIST_DIR}/theme_tiles.cpp ${CMAKE_CURRENT_LIST_DIR}/theme_tiles.h)
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/board_tones.cpp ${CMAKE_CURRENT_LIST_DIR}/board_tones.h
  ${CMAKE_CURRENT_LIST_DIR}/ctx.h
  ${CMAKE_CURRENT_LIST_DIR}/ctx_root.cpp ${CMAKE_CURRENT_LIST_DIR}/ctx_root.h
  ${CMAKE_CURRENT_LIST_DIR}/linear_gradient.cpp ${CMAKE_CURRENT_LIST_DIR}/linear_gradient.h
  ${CMAKE_CURRENT_LIST_DIR}/theme.cpp ${CMAKE_CURRENT_LIST_DIR}/theme.h
  ${CMAKE_CURRENT_LIST_DIR}/tollora_colors.cpp ${CMAKE_CURRENT_LIST_DIR}/tollora_colors.h
  ${CMAKE_CURRENT_LIST_DIR}/tollora_style.cpp ${CMAKE_CURRENT_LIST_DIR}/tollora_style.h
)
