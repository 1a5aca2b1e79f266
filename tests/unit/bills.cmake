tollora_test(tst_bill_record SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_record.cpp LIBS tollora_features tollora_bill_json)
tollora_test(tst_bill_requests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_requests.cpp LIBS tollora_features tollora_bill_json)
tollora_test(tst_bill_doc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_doc.cpp LIBS tollora_features tollora_bill_json)
set_property(TEST tst_bill_doc APPEND PROPERTY ENVIRONMENT TZ=Asia/Kolkata)
