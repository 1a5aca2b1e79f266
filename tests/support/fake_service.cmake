# The fake service and its live hub: the tests stand on it and the demo service is built from it,
# so it is defined from here whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)

add_library(tollora_fake_service STATIC
  ${CMAKE_CURRENT_LIST_DIR}/activity_pages.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_pages.h
  ${CMAKE_CURRENT_LIST_DIR}/fake_connection.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_connection.h
  ${CMAKE_CURRENT_LIST_DIR}/fake_service.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_service.h
  ${CMAKE_CURRENT_LIST_DIR}/fake_team.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_team.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_answers.cpp ${CMAKE_CURRENT_LIST_DIR}/kept_answers.h
  ${CMAKE_CURRENT_LIST_DIR}/stalled_port.cpp ${CMAKE_CURRENT_LIST_DIR}/stalled_port.h
  ${CMAKE_CURRENT_LIST_DIR}/watched_network.cpp ${CMAKE_CURRENT_LIST_DIR}/watched_network.h
)
target_include_directories(tollora_fake_service PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_fake_service
  PUBLIC tollora_framework Qt6::Network Qt6::WebSockets
  PRIVATE tollora_options)
target_precompile_headers(tollora_fake_service REUSE_FROM tollora_framework)
include(${CMAKE_CURRENT_LIST_DIR}/fake_hub.cmake)
