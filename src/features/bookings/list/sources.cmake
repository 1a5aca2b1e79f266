target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/bookings_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_words.cpp ${CMAKE_CURRENT_LIST_DIR}/list_words.h
)
