# The books' printed forms over sample data, for the gallery and the benchmark, defined from here
# whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/accounts_json.cmake)

add_library(tollora_sample_acc_forms STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sample_acc_forms.cpp ${CMAKE_CURRENT_LIST_DIR}/sample_acc_forms.h)
target_include_directories(tollora_sample_acc_forms PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_sample_acc_forms PUBLIC tollora_features PRIVATE tollora_accounts_json tollora_options)
