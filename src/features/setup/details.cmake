# The hotel details tab and the save bar of the setup page's whole-form tabs.
set(setup_details_dir ${CMAKE_CURRENT_LIST_DIR}/details)
target_sources(tollora_features PRIVATE
  ${setup_details_dir}/save_bar.cpp ${setup_details_dir}/save_bar.h
)
