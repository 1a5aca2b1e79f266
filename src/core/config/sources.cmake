target_sources(tollora_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/app_config.cpp ${CMAKE_CURRENT_LIST_DIR}/app_config.h)
# The build's settings reach this one file only, so changing them rebuilds nothing else.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/app_config.cpp PROPERTIES COMPILE_DEFINITIONS
  "TOLLORA_API_URL=\"${TOLLORA_API_URL}\";TOLLORA_SUPPORT_WHATSAPP=\"${TOLLORA_SUPPORT_WHATSAPP}\";TOLLORA_DESKTOP_CLIENT_ID=\"${TOLLORA_DESKTOP_CLIENT_ID}\"")
