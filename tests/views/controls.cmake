tollora_test(tst_controls SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_controls.cpp)
tollora_test(tst_rooms_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rooms_views.cpp)
