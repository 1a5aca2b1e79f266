tollora_test(tst_hub_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hub_reader.cpp)
