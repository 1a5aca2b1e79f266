target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/auto_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/auto_grid.h
  ${CMAKE_CURRENT_LIST_DIR}/repair_stripes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/repair_stripes.h
  ${CMAKE_CURRENT_LIST_DIR}/room_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/room_state.h
  ${CMAKE_CURRENT_LIST_DIR}/room_tags.cpp
  ${CMAKE_CURRENT_LIST_DIR}/room_tags.h
  ${CMAKE_CURRENT_LIST_DIR}/room_tile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/room_tile.h
  ${CMAKE_CURRENT_LIST_DIR}/state_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_box.h
  ${CMAKE_CURRENT_LIST_DIR}/state_legend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_legend.h
  ${CMAKE_CURRENT_LIST_DIR}/state_pill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_pill.h
)
