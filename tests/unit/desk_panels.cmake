tollora_test(tst_desk_figures SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desk_figures.cpp LIBS tollora_features)
