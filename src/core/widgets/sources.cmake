target_sources(tollora_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/mark_painter.cpp ${CMAKE_CURRENT_LIST_DIR}/mark_painter.h)
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accessible_role.cpp ${CMAKE_CURRENT_LIST_DIR}/accessible_role.h
  ${CMAKE_CURRENT_LIST_DIR}/child_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/child_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/coach_ring.cpp ${CMAKE_CURRENT_LIST_DIR}/coach_ring.h
  ${CMAKE_CURRENT_LIST_DIR}/edit_menu.cpp ${CMAKE_CURRENT_LIST_DIR}/edit_menu.h
  ${CMAKE_CURRENT_LIST_DIR}/count_up.cpp ${CMAKE_CURRENT_LIST_DIR}/count_up.h
  ${CMAKE_CURRENT_LIST_DIR}/keyed_fade.cpp ${CMAKE_CURRENT_LIST_DIR}/keyed_fade.h
  ${CMAKE_CURRENT_LIST_DIR}/fit_scroll.cpp ${CMAKE_CURRENT_LIST_DIR}/fit_scroll.h
  ${CMAKE_CURRENT_LIST_DIR}/fitted_paper.cpp ${CMAKE_CURRENT_LIST_DIR}/fitted_paper.h
  ${CMAKE_CURRENT_LIST_DIR}/item_arrows.cpp ${CMAKE_CURRENT_LIST_DIR}/item_arrows.h
  ${CMAKE_CURRENT_LIST_DIR}/painted_items.cpp ${CMAKE_CURRENT_LIST_DIR}/painted_items.h
  ${CMAKE_CURRENT_LIST_DIR}/paper_shadow.cpp ${CMAKE_CURRENT_LIST_DIR}/paper_shadow.h
  ${CMAKE_CURRENT_LIST_DIR}/pane_layout.cpp ${CMAKE_CURRENT_LIST_DIR}/pane_layout.h
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu.cpp ${CMAKE_CURRENT_LIST_DIR}/popup_menu.h
  ${CMAKE_CURRENT_LIST_DIR}/pressable.cpp ${CMAKE_CURRENT_LIST_DIR}/pressable.h
  ${CMAKE_CURRENT_LIST_DIR}/pressable_items_view.cpp ${CMAKE_CURRENT_LIST_DIR}/pressable_items_view.h
  ${CMAKE_CURRENT_LIST_DIR}/rise_in.cpp ${CMAKE_CURRENT_LIST_DIR}/rise_in.h
  ${CMAKE_CURRENT_LIST_DIR}/roll_preview.cpp ${CMAKE_CURRENT_LIST_DIR}/roll_preview.h
  ${CMAKE_CURRENT_LIST_DIR}/skeleton.cpp ${CMAKE_CURRENT_LIST_DIR}/skeleton.h
  ${CMAKE_CURRENT_LIST_DIR}/stay_in_view.cpp ${CMAKE_CURRENT_LIST_DIR}/stay_in_view.h
  ${CMAKE_CURRENT_LIST_DIR}/shown_children.cpp ${CMAKE_CURRENT_LIST_DIR}/shown_children.h
  ${CMAKE_CURRENT_LIST_DIR}/toast.cpp ${CMAKE_CURRENT_LIST_DIR}/toast.h
  ${CMAKE_CURRENT_LIST_DIR}/tint_box.cpp ${CMAKE_CURRENT_LIST_DIR}/tint_box.h
  ${CMAKE_CURRENT_LIST_DIR}/wrap_row.cpp ${CMAKE_CURRENT_LIST_DIR}/wrap_row.h
)
foreach(group band brand controls desk drawer form lists pickers print_sheet rooms)
  include(${CMAKE_CURRENT_LIST_DIR}/${group}/sources.cmake OPTIONAL)
endforeach()
