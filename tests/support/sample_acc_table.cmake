# A ledger statement's table of any length, for the account kit's tests, the gallery and the
# benchmark, defined from here whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)

add_library(tollora_sample_acc_table STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sample_acc_table.cpp ${CMAKE_CURRENT_LIST_DIR}/sample_acc_table.h)
target_include_directories(tollora_sample_acc_table PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_sample_acc_table PUBLIC tollora_feature_views PRIVATE tollora_options)
