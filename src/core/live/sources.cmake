target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/changed_note.cpp ${CMAKE_CURRENT_LIST_DIR}/changed_note.h
  ${CMAKE_CURRENT_LIST_DIR}/hub_frames.cpp ${CMAKE_CURRENT_LIST_DIR}/hub_frames.h
  ${CMAKE_CURRENT_LIST_DIR}/hub_reader.cpp ${CMAKE_CURRENT_LIST_DIR}/hub_reader.h
  ${CMAKE_CURRENT_LIST_DIR}/hub_stream.cpp ${CMAKE_CURRENT_LIST_DIR}/hub_stream.h
  ${CMAKE_CURRENT_LIST_DIR}/live_read.h
  ${CMAKE_CURRENT_LIST_DIR}/hub_uri.cpp ${CMAKE_CURRENT_LIST_DIR}/hub_uri.h
  ${CMAKE_CURRENT_LIST_DIR}/live_controller.cpp ${CMAKE_CURRENT_LIST_DIR}/live_controller.h
  ${CMAKE_CURRENT_LIST_DIR}/live_state.cpp ${CMAKE_CURRENT_LIST_DIR}/live_state.h
  ${CMAKE_CURRENT_LIST_DIR}/live_tick.cpp ${CMAKE_CURRENT_LIST_DIR}/live_tick.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_reload.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_reload.h
)
