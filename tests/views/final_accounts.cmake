# The trial balance, profit and loss and balance sheet sections on the fake service's small books.
tollora_test(tst_final_accounts_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_final_accounts_views.cpp
  LIBS tollora_feature_views tollora_accounts_routes)
# The expenses, cash and bank and GST sections on the fake service's small books.
tollora_test(tst_acc_month_tabs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_month_tabs.cpp
  LIBS tollora_feature_views tollora_accounts_routes)
tollora_test(tst_demo_acc_month_tabs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_acc_month_tabs.cpp
  LIBS tollora_feature_views tollora_pdf_readers DEPENDS demo-service)
