tollora_test(tst_home_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_home_views.cpp LIBS tollora_feature_views)
