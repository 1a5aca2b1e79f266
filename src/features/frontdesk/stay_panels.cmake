# The desk panels of a stay: walk-in, move room, stay longer, the AC switch and check-out, each in
# its folder with its figures beside its view.
set(desk_panels_root ${CMAKE_CURRENT_LIST_DIR})
target_sources(tollora_features PRIVATE
  ${desk_panels_root}/walk_in/walk_in_price.cpp ${desk_panels_root}/walk_in/walk_in_price.h
  ${desk_panels_root}/move_room/move_rules.cpp ${desk_panels_root}/move_room/move_rules.h
  ${desk_panels_root}/stay_longer/longer_total.cpp ${desk_panels_root}/stay_longer/longer_total.h
  ${desk_panels_root}/check_out/check_out_plan.cpp ${desk_panels_root}/check_out/check_out_plan.h
  ${desk_panels_root}/ac_switch/ac_switch_parts.cpp ${desk_panels_root}/ac_switch/ac_switch_parts.h
)
target_sources(tollora_feature_views PRIVATE
  ${desk_panels_root}/walk_in/walk_in_panel.cpp ${desk_panels_root}/walk_in/walk_in_panel.h
  ${desk_panels_root}/move_room/move_room_panel.cpp ${desk_panels_root}/move_room/move_room_panel.h
  ${desk_panels_root}/stay_longer/stay_longer_panel.cpp ${desk_panels_root}/stay_longer/stay_longer_panel.h
  ${desk_panels_root}/check_out/check_out_panel.cpp ${desk_panels_root}/check_out/check_out_panel.h
  ${desk_panels_root}/ac_switch/ac_switch_panel.cpp ${desk_panels_root}/ac_switch/ac_switch_panel.h
)
