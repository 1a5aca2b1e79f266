tollora_test(tst_splash SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_splash.cpp LIBS tollora_feature_views)
