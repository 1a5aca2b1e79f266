tollora_test(tst_brand_panel_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_brand_panel_rules.cpp LIBS tollora_features)
