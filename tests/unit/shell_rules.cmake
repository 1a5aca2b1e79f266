tollora_test(tst_shell_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shell_rules.cpp LIBS tollora_features)
