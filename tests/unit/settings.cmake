tollora_test(tst_config SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_config.cpp)
tollora_test(tst_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_settings.cpp)
