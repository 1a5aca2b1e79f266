tollora_test(tst_bill_record SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_record.cpp LIBS tollora_features tollora_bill_json)
tollora_test(tst_bill_requests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_requests.cpp LIBS tollora_features tollora_bill_json)
tollora_test(tst_bill_papers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_papers.cpp LIBS tollora_features tollora_bill_json)
set_property(TEST tst_bill_papers APPEND PROPERTY ENVIRONMENT TZ=Asia/Kolkata)
tollora_test(tst_bill_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_pages.cpp
  LIBS tollora_features tollora_sample_bill tollora_pdf_readers tollora_plugin_printing Qt6::PrintSupport)
set_property(TEST tst_bill_pages APPEND PROPERTY ENVIRONMENT TZ=Asia/Kolkata)
tollora_test(tst_report_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_report_files.cpp LIBS tollora_features tollora_sample_report tollora_pdf_readers)
tollora_test(tst_report_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_report_pages.cpp LIBS tollora_features tollora_sample_report tollora_pdf_readers)
tollora_test(tst_bill_money_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_money_rules.cpp LIBS tollora_features tollora_bill_json tollora_booking_json)
tollora_test(tst_file_names SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_file_names.cpp LIBS tollora_features tollora_bill_json)
# The books' printed forms against their expected dumps, and their files in real readers.
tollora_test(tst_acc_forms SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_forms.cpp
  LIBS tollora_features tollora_accounts_json tollora_sample_report tollora_pdf_readers)
