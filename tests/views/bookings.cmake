tollora_test(tst_booking_editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_editor.cpp LIBS tollora_feature_views tollora_booking_json)
# A booking taken in the editor on the demo service's sample hotel.
tollora_test(tst_demo_booking_editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_booking_editor.cpp LIBS tollora_feature_views DEPENDS demo-service)
tollora_test(tst_booking_detail SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_detail.cpp LIBS tollora_entry tollora_booking_json)
# Every sample booking of the demo service opened in the drawer.
tollora_test(tst_demo_booking_detail SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_booking_detail.cpp LIBS tollora_feature_views DEPENDS demo-service)
tollora_test(tst_booking_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_panels.cpp LIBS tollora_feature_views tollora_booking_json)
tollora_test(tst_bookings_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bookings_page.cpp LIBS tollora_feature_views tollora_booking_json)
tollora_test(tst_bill_detail SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bill_detail.cpp LIBS tollora_entry tollora_bill_json tollora_booking_json)
