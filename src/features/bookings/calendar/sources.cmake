target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_calendar.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_calendar.h
)
