# Against the script client and its packages (tools/install-js-deps installs them; CI runs it).
tollora_test(tst_signalr_client SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_signalr_client.cpp)
