target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_panels.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_panels.h
)
