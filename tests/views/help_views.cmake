tollora_test(tst_help_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_help_views.cpp LIBS tollora_feature_views)
tollora_test(tst_link_status_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_link_status_line.cpp)
