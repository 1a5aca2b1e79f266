# Pieces only the front desk's panels share: the room-pick tiles and their floors, a room's card on
# its state's colour and the live panel that follows the board.
set(desk_panels_dir ${CMAKE_CURRENT_LIST_DIR}/desk_panels)
target_sources(tollora_feature_views PRIVATE
  ${desk_panels_dir}/live_desk_panel.cpp ${desk_panels_dir}/live_desk_panel.h
  ${desk_panels_dir}/pick_floors.cpp ${desk_panels_dir}/pick_floors.h
  ${desk_panels_dir}/pick_tile.cpp ${desk_panels_dir}/pick_tile.h
  ${desk_panels_dir}/room_card.cpp ${desk_panels_dir}/room_card.h
)
