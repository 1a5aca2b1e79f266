tollora_test(tst_hub_protocol SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hub_protocol.cpp)
