tollora_test(tst_session_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_session_records.cpp)
