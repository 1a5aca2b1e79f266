# The hotel details tab.
set(setup_details_dir ${CMAKE_CURRENT_LIST_DIR}/details)
target_sources(tollora_features PRIVATE
  ${setup_details_dir}/details_form.cpp ${setup_details_dir}/details_form.h
  ${setup_details_dir}/logo_pick.cpp ${setup_details_dir}/logo_pick.h
  ${setup_details_dir}/phone_formatter.cpp ${setup_details_dir}/phone_formatter.h
)
target_sources(tollora_feature_views PRIVATE
  ${setup_details_dir}/details_parts.cpp ${setup_details_dir}/details_parts.h
  ${setup_details_dir}/details_tab.cpp ${setup_details_dir}/details_tab.h
)
