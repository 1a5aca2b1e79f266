tollora_test(tst_report_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_report_data.cpp LIBS tollora_features tollora_report_json)
tollora_test(tst_report_table SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_report_table.cpp LIBS tollora_features)
