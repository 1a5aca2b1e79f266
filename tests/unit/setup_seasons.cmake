tollora_test(tst_setup_seasons SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setup_seasons.cpp LIBS tollora_features)
