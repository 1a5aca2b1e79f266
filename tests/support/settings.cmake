target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/memory_prefs.cpp ${CMAKE_CURRENT_LIST_DIR}/memory_prefs.h)
