tollora_test(tst_state SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_state.cpp)
tollora_test(tst_state_async SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_state_async.cpp)
