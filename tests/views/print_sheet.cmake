# The bill's print sheet on the fake service with fake printers, dialogs and launcher.
tollora_test(tst_print_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_print_sheet.cpp LIBS tollora_feature_views tollora_bill_json tollora_pdf_readers)
