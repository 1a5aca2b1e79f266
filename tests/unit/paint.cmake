tollora_test(tst_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paint.cpp)
