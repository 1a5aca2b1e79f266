tollora_test(tst_app_routes SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_routes.cpp LIBS tollora_entry)
tollora_test(tst_tollora_app SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tollora_app.cpp LIBS tollora_entry Qt6::PrintSupport)
tollora_test(tst_app_entry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_entry.cpp LIBS tollora_entry)
