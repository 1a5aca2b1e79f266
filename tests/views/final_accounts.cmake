# The trial balance, profit and loss and balance sheet sections on the fake service's small books.
tollora_test(tst_final_accounts_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_final_accounts_views.cpp
  LIBS tollora_feature_views tollora_accounts_routes)
