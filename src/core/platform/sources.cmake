target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/file_selector.h
  ${CMAKE_CURRENT_LIST_DIR}/platform_plugin.h
  ${CMAKE_CURRENT_LIST_DIR}/platform_registry.cpp ${CMAKE_CURRENT_LIST_DIR}/platform_registry.h
  ${CMAKE_CURRENT_LIST_DIR}/printing.h
  ${CMAKE_CURRENT_LIST_DIR}/secure_storage.h
  ${CMAKE_CURRENT_LIST_DIR}/share.h
  ${CMAKE_CURRENT_LIST_DIR}/thermal_printer.h
  ${CMAKE_CURRENT_LIST_DIR}/url_launcher.h
)
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/open_in_browser.cpp ${CMAKE_CURRENT_LIST_DIR}/open_in_browser.h
  ${CMAKE_CURRENT_LIST_DIR}/open_url.cpp ${CMAKE_CURRENT_LIST_DIR}/open_url.h
  ${CMAKE_CURRENT_LIST_DIR}/platform_provider.cpp ${CMAKE_CURRENT_LIST_DIR}/platform_provider.h
)
