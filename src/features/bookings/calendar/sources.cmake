target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_calendar.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_calendar.h
)
