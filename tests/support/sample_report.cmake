# A report document for the report engine's tests, the gallery and the benchmark, defined from
# here whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)

add_library(tollora_sample_report STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sample_report.cpp ${CMAKE_CURRENT_LIST_DIR}/sample_report.h)
target_include_directories(tollora_sample_report PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_sample_report PUBLIC tollora_features PRIVATE tollora_options)
