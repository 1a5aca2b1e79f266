# The bill's print sheet on the fake service with fake printers, dialogs and launcher.
tollora_test(tst_print_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_print_sheet.cpp LIBS tollora_feature_views tollora_bill_json tollora_pdf_readers)
# A sample bill of the demo service printed on a roll through a real CUPS queue of the test's own.
tollora_test(tst_demo_roll_print SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_roll_print.cpp
  LIBS tollora_feature_views tollora_plugin_thermal_printer DEPENDS demo-service)
