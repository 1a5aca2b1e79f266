tollora_test(tst_request_head SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_request_head.cpp)
