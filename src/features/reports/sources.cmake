# What the other features may include of this one.
feature_callable(
  reports_screens.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rep_kind.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_kind.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reports_page.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reports_screens.h
)
