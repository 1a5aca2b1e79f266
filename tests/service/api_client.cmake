tollora_test(tst_api_client SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_api_client.cpp)
tollora_test(tst_fake_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fake_service.cpp)
