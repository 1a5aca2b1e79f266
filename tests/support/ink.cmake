target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ink.cpp ${CMAKE_CURRENT_LIST_DIR}/ink.h)
