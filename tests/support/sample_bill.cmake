# Worded sample bills for the bill paper tests, the benchmark and the gallery, defined from here
# whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/bill_json.cmake)

add_library(tollora_sample_bill STATIC ${CMAKE_CURRENT_LIST_DIR}/sample_bill.cpp ${CMAKE_CURRENT_LIST_DIR}/sample_bill.h)
target_include_directories(tollora_sample_bill PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_sample_bill PUBLIC tollora_features PRIVATE tollora_bill_json tollora_options)
