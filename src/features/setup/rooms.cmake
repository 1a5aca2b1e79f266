# The rooms tab: floors and tiles, the room pane, the selection bar and the add-rooms panel.
set(setup_rooms_dir ${CMAKE_CURRENT_LIST_DIR}/rooms)
target_sources(tollora_features PRIVATE
  ${setup_rooms_dir}/add_rooms_plan.cpp ${setup_rooms_dir}/add_rooms_plan.h
  ${setup_rooms_dir}/rooms_parts.cpp ${setup_rooms_dir}/rooms_parts.h
)
target_sources(tollora_feature_views PRIVATE
  ${setup_rooms_dir}/add_rooms_form.cpp ${setup_rooms_dir}/add_rooms_form.h
  ${setup_rooms_dir}/add_rooms_panel.cpp ${setup_rooms_dir}/add_rooms_panel.h
  ${setup_rooms_dir}/growing_box.cpp ${setup_rooms_dir}/growing_box.h
  ${setup_rooms_dir}/room_pane.cpp ${setup_rooms_dir}/room_pane.h
  ${setup_rooms_dir}/rooms_tab.cpp ${setup_rooms_dir}/rooms_tab.h
  ${setup_rooms_dir}/select_bar.cpp ${setup_rooms_dir}/select_bar.h
)
