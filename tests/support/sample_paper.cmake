# A small marked paper document for the document tests and the benchmark, so it is defined from here
# whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)

add_library(tollora_sample_paper STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sample_paper.cpp ${CMAKE_CURRENT_LIST_DIR}/sample_paper.h)
target_include_directories(tollora_sample_paper PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_sample_paper PUBLIC tollora_core PRIVATE tollora_options)
