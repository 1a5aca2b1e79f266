tollora_test(tst_panel_kits SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_panel_kits.cpp LIBS tollora_feature_views)
