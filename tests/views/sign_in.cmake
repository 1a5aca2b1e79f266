tollora_test(tst_sign_in SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sign_in.cpp LIBS tollora_feature_views)
