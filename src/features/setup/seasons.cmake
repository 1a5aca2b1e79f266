# Seasons: their wording and rules, the seasons card with its year bar, the rate table both
# editors share, the season calendar and the season editor.
set(setup_seasons_dir ${CMAKE_CURRENT_LIST_DIR}/seasons)
target_sources(tollora_features PRIVATE
  ${setup_seasons_dir}/season_rules.cpp ${setup_seasons_dir}/season_rules.h
  ${setup_seasons_dir}/season_words.cpp ${setup_seasons_dir}/season_words.h
)
target_sources(tollora_feature_views PRIVATE
  ${setup_seasons_dir}/season_calendar.cpp ${setup_seasons_dir}/season_calendar.h
  ${setup_seasons_dir}/season_editor.cpp ${setup_seasons_dir}/season_editor.h
  ${setup_seasons_dir}/season_marks.cpp ${setup_seasons_dir}/season_marks.h
  ${setup_seasons_dir}/season_rate_table.cpp ${setup_seasons_dir}/season_rate_table.h
  ${setup_seasons_dir}/seasons_card.cpp ${setup_seasons_dir}/seasons_card.h
)
