tollora_test(tst_live_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_live_controller.cpp)
