target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/splash_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/splash_screen.h
)
