target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/app_localizations.cpp ${CMAKE_CURRENT_LIST_DIR}/app_localizations.h
  ${CMAKE_CURRENT_LIST_DIR}/app_localizations_bn.cpp ${CMAKE_CURRENT_LIST_DIR}/app_localizations_bn.h
  ${CMAKE_CURRENT_LIST_DIR}/app_localizations_en.cpp ${CMAKE_CURRENT_LIST_DIR}/app_localizations_en.h
  ${CMAKE_CURRENT_LIST_DIR}/language.cpp ${CMAKE_CURRENT_LIST_DIR}/language.h
  ${CMAKE_CURRENT_LIST_DIR}/stock_windows_language.cpp ${CMAKE_CURRENT_LIST_DIR}/stock_windows_language.h
)

# Qt's own windows in Bengali: lrelease (qt6-l10n-tools) turns qt_bn.ts into the .qm built into the
# library as :/l10n/qt_bn.qm.
find_program(TOLLORA_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(TOLLORA_LRELEASE lrelease REQUIRED)
set(tollora_qt_bn_qm ${CMAKE_CURRENT_BINARY_DIR}/l10n/qt_bn.qm)
add_custom_command(OUTPUT ${tollora_qt_bn_qm}
  COMMAND ${TOLLORA_LRELEASE} -silent ${CMAKE_CURRENT_LIST_DIR}/qt_bn.ts -qm ${tollora_qt_bn_qm}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/qt_bn.ts
  VERBATIM)
qt_add_resources(tollora_core tollora_qt_words PREFIX /l10n BASE ${CMAKE_CURRENT_BINARY_DIR}/l10n
                 FILES ${tollora_qt_bn_qm})
