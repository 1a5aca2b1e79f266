target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/setup_json.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_json.h)
