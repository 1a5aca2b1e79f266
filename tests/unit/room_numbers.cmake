tollora_test(tst_room_numbers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_room_numbers.cpp LIBS tollora_features)
