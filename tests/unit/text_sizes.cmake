tollora_test(tst_text_sizes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_text_sizes.cpp)
