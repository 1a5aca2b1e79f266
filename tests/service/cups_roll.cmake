tollora_test(tst_cups_roll SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cups_roll.cpp LIBS tollora_plugin_thermal_printer)
