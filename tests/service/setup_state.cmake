tollora_test(tst_setup_state SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setup_state.cpp LIBS tollora_features)
