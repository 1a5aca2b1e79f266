# The demo-service program itself, started as a process.
tollora_test(tst_demo_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_service.cpp)
target_compile_definitions(tst_demo_service PRIVATE TOLLORA_DEMO_SERVICE="$<TARGET_FILE:demo-service>")
add_dependencies(tst_demo_service demo-service)
