target_sources(tollora_features PRIVATE ${CMAKE_CURRENT_LIST_DIR}/update_note.cpp ${CMAKE_CURRENT_LIST_DIR}/update_note.h)
