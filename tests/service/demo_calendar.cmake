# The sample lodge's calendar and free rooms on the demo, through the client's own readers.
tollora_test(tst_demo_calendar SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_calendar.cpp LIBS tollora_features DEPENDS demo-service)
