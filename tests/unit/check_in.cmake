tollora_test(tst_check_in_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_check_in_rules.cpp LIBS tollora_features)
