target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_download.cpp ${CMAKE_CURRENT_LIST_DIR}/app_download.h
  ${CMAKE_CURRENT_LIST_DIR}/app_file.cpp ${CMAKE_CURRENT_LIST_DIR}/app_file.h
  ${CMAKE_CURRENT_LIST_DIR}/app_release.cpp ${CMAKE_CURRENT_LIST_DIR}/app_release.h
  ${CMAKE_CURRENT_LIST_DIR}/app_update.cpp ${CMAKE_CURRENT_LIST_DIR}/app_update.h
  ${CMAKE_CURRENT_LIST_DIR}/rebuild_timer.cpp ${CMAKE_CURRENT_LIST_DIR}/rebuild_timer.h
  ${CMAKE_CURRENT_LIST_DIR}/release_feed.cpp ${CMAKE_CURRENT_LIST_DIR}/release_feed.h
  ${CMAKE_CURRENT_LIST_DIR}/this_app.cpp ${CMAKE_CURRENT_LIST_DIR}/this_app.h
  ${CMAKE_CURRENT_LIST_DIR}/update_later.cpp ${CMAKE_CURRENT_LIST_DIR}/update_later.h
)
