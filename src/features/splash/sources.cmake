target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/splash_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/splash_screen.h
)
