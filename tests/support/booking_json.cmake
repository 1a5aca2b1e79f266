# Small bookings and boards as the service writes them: for the tests and the benchmark, so it
# is defined from here whether or not the tests are built (tools/ includes this file first).
include_guard(GLOBAL)

add_library(tollora_booking_json STATIC
  ${CMAKE_CURRENT_LIST_DIR}/booking_json.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_json.h)
target_include_directories(tollora_booking_json PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tollora_booking_json PUBLIC Qt6::Core PRIVATE tollora_options)
