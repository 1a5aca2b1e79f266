tollora_test(tst_check_in_panel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_check_in_panel.cpp LIBS tollora_entry)
# An arriving booking of the demo service's sample hotel checked in from the board's opener.
tollora_test(tst_demo_check_in SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_check_in.cpp LIBS tollora_feature_views DEPENDS demo-service)
