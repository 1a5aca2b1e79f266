target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/access_audit.cpp ${CMAKE_CURRENT_LIST_DIR}/access_audit.h)
