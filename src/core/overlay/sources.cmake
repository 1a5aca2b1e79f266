target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/overlay.cpp ${CMAKE_CURRENT_LIST_DIR}/overlay.h
  ${CMAKE_CURRENT_LIST_DIR}/overlay_card.cpp ${CMAKE_CURRENT_LIST_DIR}/overlay_card.h
  ${CMAKE_CURRENT_LIST_DIR}/overlay_entry.cpp ${CMAKE_CURRENT_LIST_DIR}/overlay_entry.h
  ${CMAKE_CURRENT_LIST_DIR}/overlay_geometry.cpp ${CMAKE_CURRENT_LIST_DIR}/overlay_geometry.h
  ${CMAKE_CURRENT_LIST_DIR}/overlay_host.cpp ${CMAKE_CURRENT_LIST_DIR}/overlay_host.h
  ${CMAKE_CURRENT_LIST_DIR}/overlay_options.h
  ${CMAKE_CURRENT_LIST_DIR}/overlay_outcome.cpp ${CMAKE_CURRENT_LIST_DIR}/overlay_outcome.h
)
