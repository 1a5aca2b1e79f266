# The reports page's controls and on-screen tables.
tollora_test(tst_rep_controls SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rep_controls.cpp LIBS tollora_feature_views)
tollora_test(tst_rep_table_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rep_table_views.cpp LIBS tollora_feature_views)
tollora_test(tst_dashboard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dashboard.cpp LIBS tollora_feature_views tollora_report_json DEPENDS demo-service)
# The reports page in the program: rights, address, period, live notes and dues reminders.
tollora_test(tst_reports_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reports_page.cpp LIBS tollora_entry tollora_accounts_routes tollora_report_json tollora_pdf_readers)
