tollora_test(tst_acc_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_records.cpp LIBS tollora_features tollora_accounts_json)
tollora_test(tst_acc_lookups SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_lookups.cpp LIBS tollora_features tollora_accounts_json)
