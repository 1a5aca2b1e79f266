target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tab_walk.cpp ${CMAKE_CURRENT_LIST_DIR}/tab_walk.h)
