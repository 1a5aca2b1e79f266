# What the other features may include of this one.
feature_callable(
  booking.h
  booking_answers.h
  booking_api.h
  booking_prices.h
  booking_screens.h
  booking_state.h
  booking_tags.h
  calendar/booking_calendar.h
  panels/booking_panels.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking.cpp ${CMAKE_CURRENT_LIST_DIR}/booking.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_answers.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_answers.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_api.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_api.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_prices.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_prices.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_tags.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_tags.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_state.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_state.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_words.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_words.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_detail.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/guest_links.cpp ${CMAKE_CURRENT_LIST_DIR}/guest_links.h
  ${CMAKE_CURRENT_LIST_DIR}/bookings_page.h
)
include(${CMAKE_CURRENT_LIST_DIR}/editor/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/calendar/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/detail/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/panels/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/list/sources.cmake)
