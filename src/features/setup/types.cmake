# Room types: the editor with its checks, and the types and prices tab.
set(setup_types_dir ${CMAKE_CURRENT_LIST_DIR}/types)
target_sources(tollora_features PRIVATE
  ${setup_types_dir}/room_type_checks.cpp ${setup_types_dir}/room_type_checks.h
)
target_sources(tollora_feature_views PRIVATE
  ${setup_types_dir}/room_type_editor.cpp ${setup_types_dir}/room_type_editor.h
  ${setup_types_dir}/types_tab.cpp ${setup_types_dir}/types_tab.h
)
