tollora_test(tst_toast SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_toast.cpp)
tollora_test(tst_motion_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_motion_views.cpp)
tollora_test(tst_look_shots SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_look_shots.cpp)
