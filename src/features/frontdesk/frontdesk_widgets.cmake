# The board's own views: tiles, badges, the cleaned button and the live chip.
set(frontdesk_widgets_dir ${CMAKE_CURRENT_LIST_DIR}/frontdesk_widgets)
target_sources(tollora_features PRIVATE
  ${frontdesk_widgets_dir}/cleaned_button.cpp ${frontdesk_widgets_dir}/cleaned_button.h
  ${frontdesk_widgets_dir}/room_paint.cpp ${frontdesk_widgets_dir}/room_paint.h
  ${frontdesk_widgets_dir}/rooms_cleaning.cpp ${frontdesk_widgets_dir}/rooms_cleaning.h
)
target_sources(tollora_feature_views PRIVATE
  ${frontdesk_widgets_dir}/board_tile.cpp ${frontdesk_widgets_dir}/board_tile.h
  ${frontdesk_widgets_dir}/floor_tiles.cpp ${frontdesk_widgets_dir}/floor_tiles.h
  ${frontdesk_widgets_dir}/live_chip.cpp ${frontdesk_widgets_dir}/live_chip.h
  ${frontdesk_widgets_dir}/room_badge.cpp ${frontdesk_widgets_dir}/room_badge.h
)
