tollora_test(tst_palette_filter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_palette_filter.cpp LIBS tollora_features)
tollora_test(tst_palette_items SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_palette_items.cpp LIBS tollora_features)
