# The demo service's bookings and their index, and its bill numbers, built from its own sources.
set(demo_service_dir ${PROJECT_SOURCE_DIR}/tools/demo-service)
tollora_test(tst_demo_booking_index SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_booking_index.cpp
  ${demo_service_dir}/demo_answers.cpp ${demo_service_dir}/demo_booking_index.cpp
  ${demo_service_dir}/demo_booking_record.cpp ${demo_service_dir}/demo_booking_writes.cpp
  ${demo_service_dir}/demo_bookings.cpp ${demo_service_dir}/demo_data.cpp ${demo_service_dir}/demo_ids.cpp
  ${demo_service_dir}/demo_json_text.cpp ${demo_service_dir}/demo_setup.cpp ${demo_service_dir}/demo_setups.cpp
  ${demo_service_dir}/demo_time_text.cpp ${demo_service_dir}/demo_json_read.cpp)
target_include_directories(unit_demo PRIVATE ${demo_service_dir})
tollora_test(tst_demo_bill_numbers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_bill_numbers.cpp
  ${demo_service_dir}/demo_bill_figures.cpp ${demo_service_dir}/demo_bills.cpp)
tollora_test(tst_demo_threads SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_threads.cpp ${demo_service_dir}/demo_json_read.cpp)
