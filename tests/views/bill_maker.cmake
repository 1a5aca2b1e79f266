tollora_test(tst_bill_maker SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_maker.cpp LIBS tollora_feature_views tollora_bill_json tollora_booking_json)
tollora_test(tst_bill_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_views.cpp LIBS tollora_feature_views tollora_bill_json)
# A bill made in the maker for a sample booking of the demo service.
tollora_test(tst_demo_bill_maker SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_bill_maker.cpp LIBS tollora_feature_views DEPENDS demo-service)
tollora_test(tst_bill_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_panels.cpp LIBS tollora_feature_views tollora_bill_json tollora_booking_json)
tollora_test(tst_demo_bill_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_bill_panels.cpp LIBS tollora_feature_views DEPENDS demo-service)
tollora_test(tst_bills_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bills_page.cpp LIBS tollora_feature_views tollora_bill_json)
# Both sample hotels of the demo service on the bills page.
tollora_test(tst_demo_bills_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_bills_page.cpp LIBS tollora_feature_views DEPENDS demo-service)
