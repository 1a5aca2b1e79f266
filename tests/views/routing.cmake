tollora_test(tst_page_stack SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_page_stack.cpp)
