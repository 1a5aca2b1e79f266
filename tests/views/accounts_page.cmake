# The accounts page on the fake service: its choice, frame, overview, desk expenses, menu, bar and
# palette; and on the demo service's sample hotels.
tollora_test(tst_accounts_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accounts_page.cpp LIBS tollora_entry tollora_accounts_routes)
tollora_test(tst_demo_accounts_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_accounts_page.cpp LIBS tollora_feature_views DEPENDS demo-service)
# The day book on the fake service.
tollora_test(tst_day_book SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_day_book.cpp LIBS tollora_entry tollora_accounts_routes tollora_bill_json)
tollora_test(tst_demo_day_book SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_day_book.cpp LIBS tollora_feature_views DEPENDS demo-service)
# Starting the books and the account settings on the fake service's small books.
tollora_test(tst_start_books SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_start_books.cpp LIBS tollora_feature_views tollora_accounts_routes)
tollora_test(tst_acc_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_settings.cpp LIBS tollora_feature_views tollora_accounts_routes)
tollora_test(tst_demo_start_books SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_start_books.cpp LIBS tollora_feature_views DEPENDS demo-service)
