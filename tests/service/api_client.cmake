tollora_test(tst_api_client SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_api_client.cpp)
tollora_test(tst_fake_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fake_service.cpp)
include(${PROJECT_SOURCE_DIR}/tests/support/bill_json.cmake)
tollora_test(tst_write_once SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_write_once.cpp LIBS tollora_features tollora_bill_json)
