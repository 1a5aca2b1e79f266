tollora_test(tst_mark SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_mark.cpp)
