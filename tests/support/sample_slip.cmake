target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sample_slip.cpp ${CMAKE_CURRENT_LIST_DIR}/sample_slip.h)
