target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/settings_page.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_page.h
  ${CMAKE_CURRENT_LIST_DIR}/settings_row.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_row.h
)
