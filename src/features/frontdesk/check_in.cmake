# The check-in panel: its state, words and parts, its two columns and the panel with its opener.
set(check_in_dir ${CMAKE_CURRENT_LIST_DIR}/check_in)
target_sources(tollora_features PRIVATE
  ${check_in_dir}/check_in_words.cpp ${check_in_dir}/check_in_words.h
)
target_sources(tollora_feature_views PRIVATE
  ${check_in_dir}/check_in_panel.cpp ${check_in_dir}/check_in_panel.h
  ${check_in_dir}/check_in_parts.cpp ${check_in_dir}/check_in_parts.h
  ${check_in_dir}/check_in_rooms_column.cpp ${check_in_dir}/check_in_rooms_column.h
  ${check_in_dir}/check_in_state.cpp ${check_in_dir}/check_in_state.h
  ${check_in_dir}/check_in_time_money.cpp ${check_in_dir}/check_in_time_money.h
)
