tollora_test(tst_team_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_team_records.cpp LIBS tollora_features)
