# tollora-bench: the performance figures, measured offscreen with the real widgets and models;
# meant for an optimised build. Beside the program, with minimal-label, the one-label yardstick
# of its start-up figure.
include(${PROJECT_SOURCE_DIR}/tests/support/fake_service.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/fake_plugins.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/booking_json.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_paper.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_bill.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_report.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/accounts_json.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/accounts_routes.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_acc_table.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_acc_forms.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/report_json.cmake)

add_executable(minimal-label ${CMAKE_CURRENT_LIST_DIR}/minimal_label.cpp)
target_link_libraries(minimal-label PRIVATE tollora_first_frame_probe tollora_options)

add_executable(tollora-bench
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_press.cpp ${CMAKE_CURRENT_LIST_DIR}/accessible_press.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_books_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_books_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/plain_form_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/plain_form_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/forms_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/forms_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/ledger_field_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/ledger_field_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/trial_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/trial_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/month_tabs_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/month_tabs_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/bench_home.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_home.h
  ${CMAKE_CURRENT_LIST_DIR}/bench_state.h
  ${CMAKE_CURRENT_LIST_DIR}/bills_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/bills_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/board_answer.cpp ${CMAKE_CURRENT_LIST_DIR}/board_answer.h
  ${CMAKE_CURRENT_LIST_DIR}/board_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/board_desk.h
  ${CMAKE_CURRENT_LIST_DIR}/board_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/board_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/bookings_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/bookings_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_answer.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_answer.h
  ${CMAKE_CURRENT_LIST_DIR}/dashboard_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboard_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/chooser_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/chooser_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/daybook_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/daybook_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_hotel_folder.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_hotel_folder.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_run.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_run.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/editor_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/editor_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/engine_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/engine_desk.h
  ${CMAKE_CURRENT_LIST_DIR}/entry_switch_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/entry_switch_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/figure.cpp ${CMAKE_CURRENT_LIST_DIR}/figure.h
  ${CMAKE_CURRENT_LIST_DIR}/figures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inside_run.cpp ${CMAKE_CURRENT_LIST_DIR}/inside_run.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_files.cpp ${CMAKE_CURRENT_LIST_DIR}/kept_files.h
  ${CMAKE_CURRENT_LIST_DIR}/list_page_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/list_page_bench.h
  ${CMAKE_CURRENT_LIST_DIR}/month_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/month_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/process_use.cpp ${CMAKE_CURRENT_LIST_DIR}/process_use.h
  ${CMAKE_CURRENT_LIST_DIR}/program_memory_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/program_memory_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/shipped_fonts.cpp ${CMAKE_CURRENT_LIST_DIR}/shipped_fonts.h
  ${CMAKE_CURRENT_LIST_DIR}/report_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/report_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_table_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_table_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/wait.cpp ${CMAKE_CURRENT_LIST_DIR}/wait.h
  ${CMAKE_CURRENT_LIST_DIR}/startup_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/startup_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/palette_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/palette_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/ledger_palette_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/ledger_palette_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/state_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/state_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/statement_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/statement_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/standing_router.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_desk.cpp ${CMAKE_CURRENT_LIST_DIR}/sign_in_desk.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_figures.cpp ${CMAKE_CURRENT_LIST_DIR}/sign_in_figures.h
  ${CMAKE_CURRENT_LIST_DIR}/sort_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/sort_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/tape_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/tape_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/team_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/team_figure.h
  ${CMAKE_CURRENT_LIST_DIR}/x_display.cpp ${CMAKE_CURRENT_LIST_DIR}/x_display.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsx_figure.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsx_figure.h
)
target_link_libraries(tollora-bench PRIVATE
  tollora_entry tollora_fake_service tollora_fake_plugins tollora_first_frame_probe tollora_options
  tollora_booking_json tollora_sample_paper tollora_sample_bill tollora_sample_report tollora_report_json
  tollora_accounts_json tollora_accounts_routes tollora_sample_acc_table tollora_sample_acc_forms
  # The plug-ins that act only when asked, registered in the program's figures as the runner does.
  tollora_plugin_file_selector tollora_plugin_thermal_printer tollora_plugin_printing tollora_plugin_share)
target_precompile_headers(tollora-bench REUSE_FROM tollora_framework)
# Loaded into the real program by its memory figures on the demo, in place of its keychain.
add_library(tollora_bench_program_hooks SHARED ${CMAKE_CURRENT_LIST_DIR}/program_hooks.cpp)
target_include_directories(tollora_bench_program_hooks PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tollora_bench_program_hooks PRIVATE tollora_options Qt6::Widgets QCoro6::Core)
set_target_properties(tollora_bench_program_hooks PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TOLLORA_OUTPUT_DIR})
# Its start-up figure starts the program and the yardstick beside it; its demo figure the demo
# service, on a hotel made from the sample's shape.
add_dependencies(tollora-bench tollora minimal-label app demo-service tollora_bench_program_hooks)
# The editor's and the demo's figures start from the sample hotels.
target_compile_definitions(tollora-bench PRIVATE TOLLORA_DEMO_DATA="${PROJECT_SOURCE_DIR}/tools/demo-data")
set_target_properties(tollora-bench minimal-label PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOLLORA_OUTPUT_DIR})
# Its desk-table desk reads the accounts' records, whose names the one-unit build of the other
# figures does not take beside its own.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/daybook_figure.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
