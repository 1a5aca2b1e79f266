tollora_test(tst_app_release SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_release.cpp)
