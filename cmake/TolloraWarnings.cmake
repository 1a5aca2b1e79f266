# Warnings and Qt strictness shared by every target of ours.
add_library(tollora_options INTERFACE)
target_compile_options(tollora_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wcast-qual -Wformat=2
  -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(tollora_options INTERFACE -Wshadow=local)
else()
  target_compile_options(tollora_options INTERFACE -Wshadow-uncaptured-local)
endif()
target_compile_definitions(tollora_options INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_UP_TO=0x060400)
