tollora_test(tst_thermal SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_thermal.cpp)
tollora_test(tst_roll_printer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_roll_printer.cpp)
tollora_test(tst_report_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_report_file.cpp)
