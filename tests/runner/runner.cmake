tollora_test(tst_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_engine.cpp LIBS tollora_entry tollora_runner_core DEPENDS app)

tollora_test(tst_runner_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_runner_window.cpp LIBS xcb DEPENDS tollora XVFB)
set_tests_properties(tst_runner_window PROPERTIES RUN_SERIAL ON)

tollora_test(tst_app_start SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_start.cpp LIBS tollora_entry XVFB)
include(${CMAKE_CURRENT_LIST_DIR}/demo_run.cmake)

# The real launcher against stand-in xdg tools; the offscreen platform opens no addresses.
tollora_test(tst_url_launcher SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_url_launcher.cpp LIBS tollora_plugin_url_launcher XVFB)
