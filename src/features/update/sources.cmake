# What the other features may include of this one.
feature_callable(
  update_note.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/update_note.cpp ${CMAKE_CURRENT_LIST_DIR}/update_note.h
)
