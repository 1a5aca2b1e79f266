target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mobile_number.cpp ${CMAKE_CURRENT_LIST_DIR}/mobile_number.h
  ${CMAKE_CURRENT_LIST_DIR}/mobile_problem.cpp ${CMAKE_CURRENT_LIST_DIR}/mobile_problem.h
  ${CMAKE_CURRENT_LIST_DIR}/open_whatsapp_chat.cpp ${CMAKE_CURRENT_LIST_DIR}/open_whatsapp_chat.h
  ${CMAKE_CURRENT_LIST_DIR}/tollora_whatsapp.cpp ${CMAKE_CURRENT_LIST_DIR}/tollora_whatsapp.h
  ${CMAKE_CURRENT_LIST_DIR}/whatsapp_icon.cpp ${CMAKE_CURRENT_LIST_DIR}/whatsapp_icon.h
  ${CMAKE_CURRENT_LIST_DIR}/whatsapp_links.cpp ${CMAKE_CURRENT_LIST_DIR}/whatsapp_links.h
)
