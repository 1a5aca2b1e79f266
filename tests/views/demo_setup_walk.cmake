# The setup page walked on the demo-service program: room types, then rooms, then a season.
tollora_test(tst_demo_setup_walk SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_setup_walk.cpp LIBS tollora_feature_views tollora_entry DEPENDS demo-service)
