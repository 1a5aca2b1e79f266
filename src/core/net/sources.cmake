target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/api_client.cpp ${CMAKE_CURRENT_LIST_DIR}/api_client.h
  ${CMAKE_CURRENT_LIST_DIR}/api_exception.cpp ${CMAKE_CURRENT_LIST_DIR}/api_exception.h
  ${CMAKE_CURRENT_LIST_DIR}/api_path.cpp ${CMAKE_CURRENT_LIST_DIR}/api_path.h
  ${CMAKE_CURRENT_LIST_DIR}/json_fields.cpp ${CMAKE_CURRENT_LIST_DIR}/json_fields.h
  ${CMAKE_CURRENT_LIST_DIR}/lenient_number.cpp ${CMAKE_CURRENT_LIST_DIR}/lenient_number.h
  ${CMAKE_CURRENT_LIST_DIR}/http_transport.cpp ${CMAKE_CURRENT_LIST_DIR}/http_transport.h
  ${CMAKE_CURRENT_LIST_DIR}/reply_limits.cpp ${CMAKE_CURRENT_LIST_DIR}/reply_limits.h
  ${CMAKE_CURRENT_LIST_DIR}/token_store.cpp ${CMAKE_CURRENT_LIST_DIR}/token_store.h
  ${CMAKE_CURRENT_LIST_DIR}/action_key.cpp ${CMAKE_CURRENT_LIST_DIR}/action_key.h
  ${CMAKE_CURRENT_LIST_DIR}/answer_failure.cpp ${CMAKE_CURRENT_LIST_DIR}/answer_failure.h
  ${CMAKE_CURRENT_LIST_DIR}/session_tokens.cpp ${CMAKE_CURRENT_LIST_DIR}/session_tokens.h
  ${CMAKE_CURRENT_LIST_DIR}/write_key.cpp ${CMAKE_CURRENT_LIST_DIR}/write_key.h
)
