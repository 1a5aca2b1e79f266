target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_calendar.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_calendar.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_legend.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_legend.h
  ${CMAKE_CURRENT_LIST_DIR}/day_grid.cpp ${CMAKE_CURRENT_LIST_DIR}/day_grid.h
)
