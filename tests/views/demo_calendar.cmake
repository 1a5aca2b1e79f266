# The sample lodge's calendar pages and free rooms on the demo, through the client's own readers and views.
tollora_test(tst_demo_calendar SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_calendar.cpp LIBS tollora_feature_views DEPENDS demo-service)
