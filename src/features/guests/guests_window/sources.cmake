target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guests_window.cpp ${CMAKE_CURRENT_LIST_DIR}/guests_window.h
)
