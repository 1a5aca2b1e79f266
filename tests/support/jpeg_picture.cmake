target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/jpeg_picture.cpp ${CMAKE_CURRENT_LIST_DIR}/jpeg_picture.h)
