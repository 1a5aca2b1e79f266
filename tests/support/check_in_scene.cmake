target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/check_in_scene.cpp ${CMAKE_CURRENT_LIST_DIR}/check_in_scene.h)
