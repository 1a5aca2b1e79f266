tollora_test(tst_free_rooms SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_free_rooms.cpp LIBS tollora_feature_views)
tollora_test(tst_calendar_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_calendar_page.cpp LIBS tollora_feature_views)
