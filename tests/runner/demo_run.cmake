# The program against the demo-service process, in a real window under an X server.
tollora_test(tst_demo_run SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_run.cpp LIBS tollora_entry DEPENDS demo-service XVFB)
