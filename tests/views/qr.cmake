tollora_test(tst_qr_code SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qr_code.cpp)
