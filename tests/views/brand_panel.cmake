tollora_test(tst_brand_panel_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_brand_panel_views.cpp LIBS tollora_features)
