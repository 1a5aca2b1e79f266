tollora_test(tst_calendar_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_calendar_data.cpp LIBS tollora_features)
tollora_test(tst_calendar_words SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_calendar_words.cpp LIBS tollora_features)
tollora_test(tst_calendar_moves SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_calendar_moves.cpp LIBS tollora_features)
tollora_test(tst_heat_level SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_heat_level.cpp LIBS tollora_features)
