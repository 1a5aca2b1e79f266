target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_checks.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_checks.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_draft.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_draft.h
)
