# The demo-service program itself, started as a process.
tollora_test(tst_demo_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_service.cpp DEPENDS demo-service)

# The setups the demo keeps, read and changed through the client's own setup requests.
tollora_test(tst_demo_setup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_setup.cpp LIBS tollora_features DEPENDS demo-service)

# The sample hotels' bookings and the desk, read and written through the client's own readers.
tollora_test(tst_demo_bookings SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_bookings.cpp LIBS tollora_features DEPENDS demo-service)

# What the home page reads of the demo: the sample hotels' figures and a new hotel's first steps.
tollora_test(tst_demo_home SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_home.cpp LIBS tollora_features DEPENDS demo-service)

# The sample hotels' bills, dues and today's money, read and written through the client's own bill calls.
tollora_test(tst_demo_bills SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_bills.cpp LIBS tollora_features DEPENDS demo-service)
# The sample hotels' guests, ID photos, saved IDs and register, through the client's own guests calls.
tollora_test(tst_demo_guests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_guests.cpp LIBS tollora_features DEPENDS demo-service)
# The sample hotels' account books: every figure summed from entries that follow the bills.
tollora_test(tst_demo_books SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_books.cpp LIBS tollora_features DEPENDS demo-service)
tollora_test(tst_demo_activity SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_activity.cpp LIBS tollora_features DEPENDS demo-service)
# The sample hotels' report tables, every column summed by hand against its totals.
tollora_test(tst_demo_reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_reports.cpp LIBS tollora_features DEPENDS demo-service)
tollora_test(tst_demo_plain SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_plain.cpp LIBS tollora_features DEPENDS demo-service)
