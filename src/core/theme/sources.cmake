target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_fonts.cpp ${CMAKE_CURRENT_LIST_DIR}/app_fonts.h
)
