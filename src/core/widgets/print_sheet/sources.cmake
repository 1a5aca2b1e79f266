target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/paper_tile.cpp ${CMAKE_CURRENT_LIST_DIR}/paper_tile.h
  ${CMAKE_CURRENT_LIST_DIR}/printer_box.cpp ${CMAKE_CURRENT_LIST_DIR}/printer_box.h
  ${CMAKE_CURRENT_LIST_DIR}/sheet_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/sheet_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/sheet_jobs.cpp ${CMAKE_CURRENT_LIST_DIR}/sheet_jobs.h
  ${CMAKE_CURRENT_LIST_DIR}/link_send_button.cpp ${CMAKE_CURRENT_LIST_DIR}/link_send_button.h
  ${CMAKE_CURRENT_LIST_DIR}/whatsapp_box.cpp ${CMAKE_CURRENT_LIST_DIR}/whatsapp_box.h
)
