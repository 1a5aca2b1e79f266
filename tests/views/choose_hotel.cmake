tollora_test(tst_choose_hotel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_choose_hotel.cpp LIBS tollora_feature_views)
