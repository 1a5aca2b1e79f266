tollora_test(tst_photo_pick SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_photo_pick.cpp)
