tollora_test(tst_home_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_home_service.cpp LIBS tollora_features)
