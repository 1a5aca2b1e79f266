target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fixed_session.cpp ${CMAKE_CURRENT_LIST_DIR}/fixed_session.h)
