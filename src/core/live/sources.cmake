target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/changed_note.cpp ${CMAKE_CURRENT_LIST_DIR}/changed_note.h
  ${CMAKE_CURRENT_LIST_DIR}/hub_frames.cpp ${CMAKE_CURRENT_LIST_DIR}/hub_frames.h
  ${CMAKE_CURRENT_LIST_DIR}/hub_reader.cpp ${CMAKE_CURRENT_LIST_DIR}/hub_reader.h
  ${CMAKE_CURRENT_LIST_DIR}/hub_uri.cpp ${CMAKE_CURRENT_LIST_DIR}/hub_uri.h
)
