tollora_test(tst_routing SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_routing.cpp)
