target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guest_sheet_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/guest_sheet_rules.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guest_sheet.cpp ${CMAKE_CURRENT_LIST_DIR}/guest_sheet.h
)
