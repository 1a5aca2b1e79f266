target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/calendar_json.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_json.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_desk.h)
