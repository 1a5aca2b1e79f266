tollora_test(tst_guests_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_guests_service.cpp LIBS tollora_features)
