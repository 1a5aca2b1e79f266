# Pieces the desk panels share: the room-pick tiles and their floors, the time box with its
# filter and picker, the money taken with an action, the live panel that follows the board and
# the small notes and boxes of the panels.
set(desk_panels_dir ${CMAKE_CURRENT_LIST_DIR}/desk_panels)
target_sources(tollora_features PRIVATE
  ${desk_panels_dir}/clock_formatter.cpp ${desk_panels_dir}/clock_formatter.h
)
target_sources(tollora_feature_views PRIVATE
  ${desk_panels_dir}/desk_bits.cpp ${desk_panels_dir}/desk_bits.h
  ${desk_panels_dir}/live_desk_panel.cpp ${desk_panels_dir}/live_desk_panel.h
  ${desk_panels_dir}/clock_box.cpp ${desk_panels_dir}/clock_box.h
  ${desk_panels_dir}/money_take.cpp ${desk_panels_dir}/money_take.h
  ${desk_panels_dir}/pick_floors.cpp ${desk_panels_dir}/pick_floors.h
  ${desk_panels_dir}/pick_tile.cpp ${desk_panels_dir}/pick_tile.h
)
