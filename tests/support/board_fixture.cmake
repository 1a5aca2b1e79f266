target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/board_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/board_fixture.h)
# The front desk open on the fake service reads the features' providers, so it is a library of its
# own for the tests that link the features.
add_library(tollora_front_desk STATIC ${CMAKE_CURRENT_LIST_DIR}/front_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/front_desk.h)
target_link_libraries(tollora_front_desk PUBLIC tollora_test_support tollora_feature_views PRIVATE tollora_options)
