target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/file_readers.cpp ${CMAKE_CURRENT_LIST_DIR}/file_readers.h)
