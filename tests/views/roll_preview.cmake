tollora_test(tst_roll_preview SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_roll_preview.cpp)
