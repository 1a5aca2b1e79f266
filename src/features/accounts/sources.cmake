# What the other features may include of this one.
feature_callable(
  accounts_screens.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/acc_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_tab.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accounts_page.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_screens.h
)
