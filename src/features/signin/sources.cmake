# What the other features may include of this one.
feature_callable(
  demo_request.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mark_with_notes.cpp ${CMAKE_CURRENT_LIST_DIR}/mark_with_notes.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/brand_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/brand_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_request.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_request.h
  ${CMAKE_CURRENT_LIST_DIR}/google_g.cpp ${CMAKE_CURRENT_LIST_DIR}/google_g.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_screen.h
)
include(${CMAKE_CURRENT_LIST_DIR}/brand_sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/screen_sources.cmake)
