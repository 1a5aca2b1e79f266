# The fake plug-ins: the tests register them, and so does the benchmark, so they are defined from
# here whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)

add_library(tollora_fake_plugins STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fake_plugins.cpp ${CMAKE_CURRENT_LIST_DIR}/fake_plugins.h
)
target_include_directories(tollora_fake_plugins PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_fake_plugins PUBLIC tollora_core PRIVATE tollora_options)
target_precompile_headers(tollora_fake_plugins REUSE_FROM tollora_framework)
