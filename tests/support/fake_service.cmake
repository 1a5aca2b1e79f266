target_sources(tollora_test_support PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fake_connection.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_connection.h
  ${CMAKE_CURRENT_LIST_DIR}/fake_service.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_service.h
  ${CMAKE_CURRENT_LIST_DIR}/stalled_port.cpp ${CMAKE_CURRENT_LIST_DIR}/stalled_port.h
)
