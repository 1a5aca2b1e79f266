include_guard(GLOBAL)
target_sources(tollora_fake_service PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fake_hub.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_hub.h
)
