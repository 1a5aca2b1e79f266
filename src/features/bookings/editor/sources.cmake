target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_checks.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_checks.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_draft.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_draft.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_editor.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_editor.h
  ${CMAKE_CURRENT_LIST_DIR}/editor_columns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editor_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/editor_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/editor_words.cpp ${CMAKE_CURRENT_LIST_DIR}/editor_words.h
  ${CMAKE_CURRENT_LIST_DIR}/saved_view.cpp ${CMAKE_CURRENT_LIST_DIR}/saved_view.h
  ${CMAKE_CURRENT_LIST_DIR}/type_row.cpp ${CMAKE_CURRENT_LIST_DIR}/type_row.h
)
