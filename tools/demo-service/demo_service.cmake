# The demo service: the fake service's code serving the sample hotels of tools/demo-data.
include(${PROJECT_SOURCE_DIR}/tests/support/fake_service.cmake)

add_executable(demo-service
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_data.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_data.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_dashboard.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_dashboard.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_dashboard_route.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_service.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_service.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_activity.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_activity.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_activity_details.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_activity_details.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_answers.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_answers.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_bill_figures.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_bill_figures.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_bill_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_bills.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_bills.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_book_figures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_photo_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_book_season.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_book_season.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_book_parties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_book_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_book_writes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_books.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_books.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_book_samples.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_book_samples.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_booking_record.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_booking_record.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_booking_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_booking_store.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_booking_store.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_openings.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_openings.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_booking_writes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_booking_index.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_booking_index.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_bookings.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_bookings.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_guest_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_guests.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_guests.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_ids.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_ids.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_json_text.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_json_text.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_json_read.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_json_read.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_sessions.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_sessions.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_report_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_reports.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_reports.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_dues.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_dues.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_mobiles.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_mobiles.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_month_excel.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_month_excel.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_summary_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_today_summary.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_today_summary.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_setup.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_setup.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_setup_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_setups.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_setups.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_team_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_threads.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_time_text.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_time_text.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_teams.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_teams.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_signup.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_signup.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_users.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_users.h
  ${CMAKE_CURRENT_LIST_DIR}/stop_signals.cpp ${CMAKE_CURRENT_LIST_DIR}/stop_signals.h
  # Rooms are numbered by the client's own rules: the add-rooms panel previews what the service adds.
  ${PROJECT_SOURCE_DIR}/src/core/format/room_numbers.cpp ${PROJECT_SOURCE_DIR}/src/core/format/room_numbers.h
)
target_compile_definitions(demo-service PRIVATE TOLLORA_DEMO_DATA="${PROJECT_SOURCE_DIR}/tools/demo-data")
target_link_libraries(demo-service PRIVATE tollora_fake_service tollora_options)
target_precompile_headers(demo-service REUSE_FROM tollora_framework)
set_target_properties(demo-service PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOLLORA_OUTPUT_DIR})
