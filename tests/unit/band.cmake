tollora_test(tst_band_height SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_band_height.cpp)
