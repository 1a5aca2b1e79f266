tollora_test(tst_reports_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reports_service.cpp LIBS tollora_features tollora_report_json)
tollora_test(tst_demo_dashboard SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_dashboard.cpp LIBS tollora_features DEPENDS demo-service)
tollora_test(tst_demo_summary SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_summary.cpp LIBS tollora_features tollora_pdf_readers DEPENDS demo-service)
