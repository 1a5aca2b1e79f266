target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_detail.h
  ${CMAKE_CURRENT_LIST_DIR}/bookings_page.h
)
