target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_drawer.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_drawer.h
)
