# Pickers several features open: one day between two.
target_sources(tollora_kits PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/day_picker.cpp ${CMAKE_CURRENT_LIST_DIR}/day_picker.h
)
