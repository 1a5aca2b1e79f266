# The account books' answers as the service writes them, for the accounts tests.
include_guard(GLOBAL)

add_library(tollora_accounts_json STATIC ${CMAKE_CURRENT_LIST_DIR}/accounts_json.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_json.h)
target_include_directories(tollora_accounts_json PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_accounts_json PUBLIC Qt6::Core PRIVATE tollora_options)
