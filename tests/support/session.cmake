target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/session_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/session_desk.h
  ${CMAKE_CURRENT_LIST_DIR}/hotel_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/hotel_desk.h)
