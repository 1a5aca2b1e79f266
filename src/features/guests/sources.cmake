# What the other features may include of this one.
feature_callable(
  guests_screens.h
  history/guest_docs_sentence.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guest_fields.cpp ${CMAKE_CURRENT_LIST_DIR}/guest_fields.h
  ${CMAKE_CURRENT_LIST_DIR}/guest_records.cpp ${CMAKE_CURRENT_LIST_DIR}/guest_records.h
  ${CMAKE_CURRENT_LIST_DIR}/guests_info.cpp ${CMAKE_CURRENT_LIST_DIR}/guests_info.h
  ${CMAKE_CURRENT_LIST_DIR}/id_image.cpp ${CMAKE_CURRENT_LIST_DIR}/id_image.h
  ${CMAKE_CURRENT_LIST_DIR}/guests_api.cpp ${CMAKE_CURRENT_LIST_DIR}/guests_api.h
  ${CMAKE_CURRENT_LIST_DIR}/guests_state.cpp ${CMAKE_CURRENT_LIST_DIR}/guests_state.h
  ${CMAKE_CURRENT_LIST_DIR}/id_kind.cpp ${CMAKE_CURRENT_LIST_DIR}/id_kind.h
  ${CMAKE_CURRENT_LIST_DIR}/mask_refusal.cpp ${CMAKE_CURRENT_LIST_DIR}/mask_refusal.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/photos_note.cpp ${CMAKE_CURRENT_LIST_DIR}/photos_note.h
  ${CMAKE_CURRENT_LIST_DIR}/id_photo_viewer.cpp ${CMAKE_CURRENT_LIST_DIR}/id_photo_viewer.h
  ${CMAKE_CURRENT_LIST_DIR}/docs_settings_page.h
  ${CMAKE_CURRENT_LIST_DIR}/guests_section.cpp ${CMAKE_CURRENT_LIST_DIR}/guests_section.h
  ${CMAKE_CURRENT_LIST_DIR}/bytes_words.cpp ${CMAKE_CURRENT_LIST_DIR}/bytes_words.h
  ${CMAKE_CURRENT_LIST_DIR}/docs_settings_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guests_screens.h
)
include(${CMAKE_CURRENT_LIST_DIR}/id_windows/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/take_all/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/guest_sheet/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/guests_window/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/history/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/register/sources.cmake)
