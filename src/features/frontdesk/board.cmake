# The room board: its words and plans, page views, the room and today panels.
set(board_dir ${CMAKE_CURRENT_LIST_DIR}/board)
target_sources(tollora_features PRIVATE
  ${board_dir}/board_floors.cpp ${board_dir}/board_floors.h
  ${board_dir}/room_panel_plan.cpp ${board_dir}/room_panel_plan.h
  ${board_dir}/room_words.cpp ${board_dir}/room_words.h
)
target_sources(tollora_feature_views PRIVATE
  ${board_dir}/board_views.cpp ${board_dir}/board_views.h
)
