target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/booking_json.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_json.h)
