# Every accounts route of the fake service, for the accounts service tests.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/accounts_json.cmake)

add_library(tollora_accounts_routes STATIC ${CMAKE_CURRENT_LIST_DIR}/accounts_routes.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_routes.h)
target_include_directories(tollora_accounts_routes PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_accounts_routes PUBLIC tollora_accounts_json tollora_fake_service PRIVATE tollora_options)
