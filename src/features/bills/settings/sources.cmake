target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bill_settings_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_settings_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_settings_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_settings_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/settings_preview.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_preview.h
)
