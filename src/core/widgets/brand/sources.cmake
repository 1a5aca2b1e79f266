target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/brand_art.cpp ${CMAKE_CURRENT_LIST_DIR}/brand_art.h
  ${CMAKE_CURRENT_LIST_DIR}/brand_loader.cpp ${CMAKE_CURRENT_LIST_DIR}/brand_loader.h
  ${CMAKE_CURRENT_LIST_DIR}/brand_lockup.cpp ${CMAKE_CURRENT_LIST_DIR}/brand_lockup.h
  ${CMAKE_CURRENT_LIST_DIR}/brand_loop_view.cpp ${CMAKE_CURRENT_LIST_DIR}/brand_loop_view.h
  ${CMAKE_CURRENT_LIST_DIR}/brand_mark.cpp ${CMAKE_CURRENT_LIST_DIR}/brand_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/crest_mark.cpp ${CMAKE_CURRENT_LIST_DIR}/crest_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/loader_overlay.cpp ${CMAKE_CURRENT_LIST_DIR}/loader_overlay.h
  ${CMAKE_CURRENT_LIST_DIR}/logo_image.cpp ${CMAKE_CURRENT_LIST_DIR}/logo_image.h
  ${CMAKE_CURRENT_LIST_DIR}/mini_loader.cpp ${CMAKE_CURRENT_LIST_DIR}/mini_loader.h
  ${CMAKE_CURRENT_LIST_DIR}/powered_by.cpp ${CMAKE_CURRENT_LIST_DIR}/powered_by.h
  ${CMAKE_CURRENT_LIST_DIR}/resumable_loop.cpp ${CMAKE_CURRENT_LIST_DIR}/resumable_loop.h
  ${CMAKE_CURRENT_LIST_DIR}/ring_painter.cpp ${CMAKE_CURRENT_LIST_DIR}/ring_painter.h
  ${CMAKE_CURRENT_LIST_DIR}/swinging_mark.cpp ${CMAKE_CURRENT_LIST_DIR}/swinging_mark.h
  ${CMAKE_CURRENT_LIST_DIR}/themed_color.cpp ${CMAKE_CURRENT_LIST_DIR}/themed_color.h
  ${CMAKE_CURRENT_LIST_DIR}/wordmark.cpp ${CMAKE_CURRENT_LIST_DIR}/wordmark.h
)
