tollora_test(tst_fonts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fonts.cpp)
