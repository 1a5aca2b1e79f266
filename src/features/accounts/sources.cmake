# What the other features may include of this one.
feature_callable(
  accounts_screens.h
  accounts_words.h
  period.h
  typed_amount.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/acc_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_words.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_words.h
  ${CMAKE_CURRENT_LIST_DIR}/period.cpp ${CMAKE_CURRENT_LIST_DIR}/period.h
  ${CMAKE_CURRENT_LIST_DIR}/typed_amount.cpp ${CMAKE_CURRENT_LIST_DIR}/typed_amount.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accounts_page.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_screens.h
)
