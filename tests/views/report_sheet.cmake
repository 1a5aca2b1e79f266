# The report "Print or send" sheet on a sample report with the fake printers, save dialog, share sheet and launcher.
tollora_test(tst_report_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_report_sheet.cpp LIBS tollora_feature_views tollora_sample_report tollora_pdf_readers)
tollora_test(tst_month_excel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_month_excel.cpp LIBS tollora_feature_views tollora_report_json)
tollora_test(tst_today_summary_dialog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_today_summary_dialog.cpp LIBS tollora_feature_views tollora_report_json)
