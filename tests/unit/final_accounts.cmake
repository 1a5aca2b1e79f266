# The final accounts' rules: the books' months and the rows and cards of the trial balance, the
# profit and loss and the balance sheet.
tollora_test(tst_final_accounts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_final_accounts.cpp
  LIBS tollora_feature_views tollora_accounts_json)
tollora_test(tst_acc_tab_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_tab_rules.cpp LIBS tollora_features tollora_accounts_json)
