tollora_test(tst_command_palette SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_command_palette.cpp LIBS tollora_features)
