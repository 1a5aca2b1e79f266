# The desk-panel kit (the frame, foot, money rows and clock words of the larger desk panels) and
# the board-only views: tiles, badges, the cleaned button and the live chip.
set(frontdesk_widgets_dir ${CMAKE_CURRENT_LIST_DIR}/frontdesk_widgets)
target_sources(tollora_features PRIVATE
  ${frontdesk_widgets_dir}/cleaned_button.cpp ${frontdesk_widgets_dir}/cleaned_button.h
  ${frontdesk_widgets_dir}/clock_words.cpp ${frontdesk_widgets_dir}/clock_words.h
  ${frontdesk_widgets_dir}/room_paint.cpp ${frontdesk_widgets_dir}/room_paint.h
  ${frontdesk_widgets_dir}/rooms_cleaning.cpp ${frontdesk_widgets_dir}/rooms_cleaning.h
)
target_sources(tollora_feature_views PRIVATE
  ${frontdesk_widgets_dir}/board_tile.cpp ${frontdesk_widgets_dir}/board_tile.h
  ${frontdesk_widgets_dir}/desk_foot.cpp ${frontdesk_widgets_dir}/desk_foot.h
  ${frontdesk_widgets_dir}/desk_frame.cpp ${frontdesk_widgets_dir}/desk_frame.h
  ${frontdesk_widgets_dir}/desk_rows.cpp ${frontdesk_widgets_dir}/desk_rows.h
  ${frontdesk_widgets_dir}/floor_tiles.cpp ${frontdesk_widgets_dir}/floor_tiles.h
  ${frontdesk_widgets_dir}/go_button.cpp ${frontdesk_widgets_dir}/go_button.h
  ${frontdesk_widgets_dir}/live_chip.cpp ${frontdesk_widgets_dir}/live_chip.h
  ${frontdesk_widgets_dir}/roll_printer_pick.cpp ${frontdesk_widgets_dir}/roll_printer_pick.h
  ${frontdesk_widgets_dir}/room_badge.cpp ${frontdesk_widgets_dir}/room_badge.h
  ${frontdesk_widgets_dir}/print_sheet_frame.h
  ${frontdesk_widgets_dir}/show_desk_panel.cpp ${frontdesk_widgets_dir}/show_desk_panel.h
)
