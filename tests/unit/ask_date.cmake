tollora_test(tst_ask_date SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ask_date.cpp LIBS tollora_features)
