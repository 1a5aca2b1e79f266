target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/board_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/board_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/front_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/front_desk.h)
