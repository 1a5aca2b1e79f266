target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_localizations.cpp ${CMAKE_CURRENT_LIST_DIR}/app_localizations.h
  ${CMAKE_CURRENT_LIST_DIR}/app_localizations_bn.cpp ${CMAKE_CURRENT_LIST_DIR}/app_localizations_bn.h
  ${CMAKE_CURRENT_LIST_DIR}/app_localizations_en.cpp ${CMAKE_CURRENT_LIST_DIR}/app_localizations_en.h
  ${CMAKE_CURRENT_LIST_DIR}/language.cpp ${CMAKE_CURRENT_LIST_DIR}/language.h
)
