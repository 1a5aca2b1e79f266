tollora_test(tst_overlay SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_overlay.cpp)
