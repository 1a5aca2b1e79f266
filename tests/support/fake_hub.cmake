target_sources(tollora_test_support PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fake_hub.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_hub.h
)
