target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/private_cups.cpp ${CMAKE_CURRENT_LIST_DIR}/private_cups.h)
