target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/shoot.cpp ${CMAKE_CURRENT_LIST_DIR}/shoot.h
  ${CMAKE_CURRENT_LIST_DIR}/shot_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/shot_rows.h)
