# Small report answers as the service writes them, and the fake service's report routes: for the
# tests and the benchmark, defined from here whether or not the tests are built (tools/ includes
# this file first).
include_guard(GLOBAL)

add_library(tollora_report_json STATIC
  ${CMAKE_CURRENT_LIST_DIR}/report_json.cpp ${CMAKE_CURRENT_LIST_DIR}/report_json.h)
target_include_directories(tollora_report_json PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_report_json PUBLIC Qt6::Core tollora_fake_service PRIVATE tollora_options)
