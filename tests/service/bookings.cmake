tollora_test(tst_booking_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_service.cpp LIBS tollora_features)
