target_sources(tollora_test_support PRIVATE ${CMAKE_CURRENT_LIST_DIR}/platform_desk.h
  ${CMAKE_CURRENT_LIST_DIR}/toast_texts.cpp ${CMAKE_CURRENT_LIST_DIR}/toast_texts.h)
