tollora_test(tst_signalr_client SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_signalr_client.cpp)
# The client and its packages (tools/install-js-deps installs them; CI runs it).
target_compile_definitions(tst_signalr_client PRIVATE TOLLORA_JS_DIR="${PROJECT_SOURCE_DIR}/tests/js")
