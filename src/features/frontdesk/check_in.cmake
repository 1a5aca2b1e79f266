# The check-in panel: its words, its two columns and the panel with its opener.
set(check_in_dir ${CMAKE_CURRENT_LIST_DIR}/check_in)
target_sources(tollora_features PRIVATE
  ${check_in_dir}/check_in_words.cpp ${check_in_dir}/check_in_words.h
)
