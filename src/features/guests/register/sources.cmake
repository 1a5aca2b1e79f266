target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register_value.cpp ${CMAKE_CURRENT_LIST_DIR}/register_value.h
  ${CMAKE_CURRENT_LIST_DIR}/register_doc.cpp ${CMAKE_CURRENT_LIST_DIR}/register_doc.h
  ${CMAKE_CURRENT_LIST_DIR}/police_log.cpp ${CMAKE_CURRENT_LIST_DIR}/police_log.h
  ${CMAKE_CURRENT_LIST_DIR}/register_photos.cpp ${CMAKE_CURRENT_LIST_DIR}/register_photos.h
)
