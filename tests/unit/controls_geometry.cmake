tollora_test(tst_controls_geometry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_controls_geometry.cpp)
