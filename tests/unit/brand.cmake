tollora_test(tst_brand_geometry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_brand_geometry.cpp)
