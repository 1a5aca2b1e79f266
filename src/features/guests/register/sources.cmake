target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register_value.cpp ${CMAKE_CURRENT_LIST_DIR}/register_value.h
  ${CMAKE_CURRENT_LIST_DIR}/register_doc.cpp ${CMAKE_CURRENT_LIST_DIR}/register_doc.h
  ${CMAKE_CURRENT_LIST_DIR}/register_photos.cpp ${CMAKE_CURRENT_LIST_DIR}/register_photos.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/police_log.cpp ${CMAKE_CURRENT_LIST_DIR}/police_log.h
  ${CMAKE_CURRENT_LIST_DIR}/register_state.cpp ${CMAKE_CURRENT_LIST_DIR}/register_state.h
  ${CMAKE_CURRENT_LIST_DIR}/layout_columns.cpp ${CMAKE_CURRENT_LIST_DIR}/layout_columns.h
  ${CMAKE_CURRENT_LIST_DIR}/layout_editor.cpp ${CMAKE_CURRENT_LIST_DIR}/layout_editor.h
  ${CMAKE_CURRENT_LIST_DIR}/form_c.cpp ${CMAKE_CURRENT_LIST_DIR}/form_c.h
  ${CMAKE_CURRENT_LIST_DIR}/register_preview.cpp ${CMAKE_CURRENT_LIST_DIR}/register_preview.h
  ${CMAKE_CURRENT_LIST_DIR}/police_register.cpp ${CMAKE_CURRENT_LIST_DIR}/police_register.h
)
