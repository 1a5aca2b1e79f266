tollora_test(tst_acc_words SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_words.cpp LIBS tollora_features tollora_accounts_json)
tollora_test(tst_typed_amount SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_typed_amount.cpp LIBS tollora_features)
tollora_test(tst_day_book_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_day_book_rules.cpp LIBS tollora_features)
tollora_test(tst_acc_settings_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_settings_rules.cpp
  LIBS tollora_feature_views tollora_accounts_json)
tollora_test(tst_entry_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_entry_rules.cpp LIBS tollora_features tollora_accounts_json)
tollora_test(tst_plain_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plain_rules.cpp LIBS tollora_features tollora_accounts_json)
