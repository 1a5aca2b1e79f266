target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/crop_geometry.cpp ${CMAKE_CURRENT_LIST_DIR}/crop_geometry.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/photo_canvas.cpp ${CMAKE_CURRENT_LIST_DIR}/photo_canvas.h
  ${CMAKE_CURRENT_LIST_DIR}/id_window_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/id_window_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/crop_window.cpp ${CMAKE_CURRENT_LIST_DIR}/crop_window.h
  ${CMAKE_CURRENT_LIST_DIR}/cover_window.cpp ${CMAKE_CURRENT_LIST_DIR}/cover_window.h
  ${CMAKE_CURRENT_LIST_DIR}/qr_scan_window.cpp ${CMAKE_CURRENT_LIST_DIR}/qr_scan_window.h
)
