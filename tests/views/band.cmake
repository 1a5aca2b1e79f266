tollora_test(tst_band_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_band_views.cpp)
