target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/task_result.h)
