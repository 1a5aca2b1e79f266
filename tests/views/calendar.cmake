tollora_test(tst_free_rooms SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_free_rooms.cpp LIBS tollora_features)
