tollora_test(tst_setup_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setup_data.cpp LIBS tollora_features)
