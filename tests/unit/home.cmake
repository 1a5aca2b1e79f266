tollora_test(tst_home_values SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_home_values.cpp LIBS tollora_features)
