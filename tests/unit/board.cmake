tollora_test(tst_board_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_board_rules.cpp LIBS tollora_features)
