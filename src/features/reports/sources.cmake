# What the other features may include of this one.
feature_callable(
  reports_screens.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rep_group.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_kind.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_kind.h
  ${CMAKE_CURRENT_LIST_DIR}/dashboard/dash_words.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboard/dash_words.h
  ${CMAKE_CURRENT_LIST_DIR}/dashboard/dashboard_painters.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboard/dashboard_painters.h
  ${CMAKE_CURRENT_LIST_DIR}/dashboard/dashboard_table.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboard/dashboard_table.h
  ${CMAKE_CURRENT_LIST_DIR}/month_excel/month_workbook.cpp ${CMAKE_CURRENT_LIST_DIR}/month_excel/month_workbook.h
  ${CMAKE_CURRENT_LIST_DIR}/month_excel/xl_sheet.cpp ${CMAKE_CURRENT_LIST_DIR}/month_excel/xl_sheet.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_dashboard.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_dashboard.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_json.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_json.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_month_excel.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_month_excel.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_records.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_records.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_room_records.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_room_records.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_summary.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_summary.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_time.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/rep_time.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/reports_api.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/reports_api.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_api/reports_state.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_api/reports_state.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/books_tables.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/books_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/dues_reminder_text.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/dues_reminder_text.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/dues_tables.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/dues_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/filled_tables.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/filled_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/guest_tables.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/guest_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/money_tables.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/money_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/operator_tables.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/operator_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/rep_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/rep_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/rep_pick.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/rep_pick.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_reports/work_table.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_reports/work_table.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_table/rep_cells.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_table/rep_cells.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_table/rep_source.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_table/rep_source.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_table/rep_table.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_table/rep_table.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_words/rep_words.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_words/rep_words.h
  ${CMAKE_CURRENT_LIST_DIR}/today_summary/summary_recipient.cpp ${CMAKE_CURRENT_LIST_DIR}/today_summary/summary_recipient.h
  ${CMAKE_CURRENT_LIST_DIR}/today_summary/summary_text.cpp ${CMAKE_CURRENT_LIST_DIR}/today_summary/summary_text.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dashboard/dash_cards.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboard/dash_cards.h
  ${CMAKE_CURRENT_LIST_DIR}/dashboard/dashboard.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboard/dashboard.h
  ${CMAKE_CURRENT_LIST_DIR}/dashboard/rep_bars.cpp ${CMAKE_CURRENT_LIST_DIR}/dashboard/rep_bars.h
  ${CMAKE_CURRENT_LIST_DIR}/month_excel/month_excel_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/month_excel/month_excel_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_controls/band_pill.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_controls/band_pill.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_controls/rep_controls.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_controls/rep_controls.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_views/rep_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_views/rep_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_views/rep_table_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_views/rep_table_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_views/rep_table_view.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_views/rep_table_view.h
  ${CMAKE_CURRENT_LIST_DIR}/rep_table/show_busy.cpp ${CMAKE_CURRENT_LIST_DIR}/rep_table/show_busy.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_page.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_page.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_page/dues_reminder.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_page/dues_reminder.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_page/rep_body.cpp ${CMAKE_CURRENT_LIST_DIR}/reports_page/rep_body.h
  ${CMAKE_CURRENT_LIST_DIR}/today_summary/today_summary_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/today_summary/today_summary_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/reports_palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reports_screens.h
)
