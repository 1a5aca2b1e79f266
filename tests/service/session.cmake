tollora_test(tst_session SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_session.cpp)
tollora_test(tst_current_hotel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_current_hotel.cpp)
