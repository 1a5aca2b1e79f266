tollora_test(tst_whatsapp SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_whatsapp.cpp)
