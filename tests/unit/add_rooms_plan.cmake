tollora_test(tst_add_rooms_plan SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_add_rooms_plan.cpp LIBS tollora_features)
