tollora_test(tst_brand SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_brand.cpp)
tollora_test(tst_brand_shots SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_brand_shots.cpp)
