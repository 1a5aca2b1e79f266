# The program against the demo-service process, in a real window under an X server.
tollora_test(tst_demo_run SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_run.cpp LIBS tollora_entry XVFB)
target_compile_definitions(tst_demo_run PRIVATE TOLLORA_DEMO_SERVICE="$<TARGET_FILE:demo-service>"
                           TOLLORA_DEMO_DATA="${PROJECT_SOURCE_DIR}/tools/demo-data")
add_dependencies(tst_demo_run demo-service)
