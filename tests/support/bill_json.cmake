# Bills and their parts as the service writes them, for the bill tests.
include_guard(GLOBAL)

add_library(tollora_bill_json STATIC ${CMAKE_CURRENT_LIST_DIR}/bill_json.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_json.h)
target_include_directories(tollora_bill_json PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_bill_json PUBLIC Qt6::Core PRIVATE tollora_options)
