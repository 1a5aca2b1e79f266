tollora_test(tst_clock SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_clock.cpp)
tollora_test(tst_async SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_async.cpp)
