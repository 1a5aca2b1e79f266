# What the other features may include of this one.
feature_callable(
  acc_widgets/num_text.h
  accounts_screens.h
  accounts_words.h
  ledgers/ledger_kinds.h
  ledgers/statement_part.h
  party/party_views.h
  period.h
  report_print/account_reports.h
  typed_amount.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/acc_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_api.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_api.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_state.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_state.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_words.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_words.h
  ${CMAKE_CURRENT_LIST_DIR}/period.cpp ${CMAKE_CURRENT_LIST_DIR}/period.h
  ${CMAKE_CURRENT_LIST_DIR}/typed_amount.cpp ${CMAKE_CURRENT_LIST_DIR}/typed_amount.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/day_book_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/day_book_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/day_list_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/day_list_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/books/acc_fields.cpp ${CMAKE_CURRENT_LIST_DIR}/books/acc_fields.h
  ${CMAKE_CURRENT_LIST_DIR}/books/books.cpp ${CMAKE_CURRENT_LIST_DIR}/books/books.h
  ${CMAKE_CURRENT_LIST_DIR}/books/call_results.cpp ${CMAKE_CURRENT_LIST_DIR}/books/call_results.h
  ${CMAKE_CURRENT_LIST_DIR}/books/day_book_page.cpp ${CMAKE_CURRENT_LIST_DIR}/books/day_book_page.h
  ${CMAKE_CURRENT_LIST_DIR}/books/figures.cpp ${CMAKE_CURRENT_LIST_DIR}/books/figures.h
  ${CMAKE_CURRENT_LIST_DIR}/books/gst_month.cpp ${CMAKE_CURRENT_LIST_DIR}/books/gst_month.h
  ${CMAKE_CURRENT_LIST_DIR}/books/parties.cpp ${CMAKE_CURRENT_LIST_DIR}/books/parties.h
  ${CMAKE_CURRENT_LIST_DIR}/books/reports.cpp ${CMAKE_CURRENT_LIST_DIR}/books/reports.h
  ${CMAKE_CURRENT_LIST_DIR}/books/statement.cpp ${CMAKE_CURRENT_LIST_DIR}/books/statement.h
  ${CMAKE_CURRENT_LIST_DIR}/books/voucher.cpp ${CMAKE_CURRENT_LIST_DIR}/books/voucher.h
  ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/entry_draft.cpp ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/entry_draft.h
  ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/ledger_options.cpp ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/ledger_options.h
  ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/expense_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/expense_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/head_icon.cpp ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/head_icon.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledger_kinds.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledger_kinds.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledger_tree.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledger_tree.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/statement_part.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/statement_part.h
  ${CMAKE_CURRENT_LIST_DIR}/plain_entry/plain_kinds.cpp ${CMAKE_CURRENT_LIST_DIR}/plain_entry/plain_kinds.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/book_months.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/book_months.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/cash_days.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/cash_days.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/expense_heads.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/expense_heads.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/gst_words.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/gst_words.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/trial_lines.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/trial_lines.h
  ${CMAKE_CURRENT_LIST_DIR}/report_print/account_reports.h
  ${CMAKE_CURRENT_LIST_DIR}/report_print/day_book_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_print/expenses_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_print/final_accounts_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_print/gst_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_print/report_cells.cpp ${CMAKE_CURRENT_LIST_DIR}/report_print/report_cells.h
  ${CMAKE_CURRENT_LIST_DIR}/report_print/statement_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_tab/settings_choices.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_tab/settings_choices.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/chosen_tile.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/chosen_tile.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/change_reason.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/change_reason.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/equal_box.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/equal_box.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/frame_look.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/frame_look.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/name_sub.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/name_sub.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/num_text.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/num_text.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/period_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/period_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/phone_row.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/phone_row.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/phone_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/phone_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/row_stack.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/row_stack.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/stacked_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/table_card.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_widgets/table_card.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_menu.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_menu.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_page.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_page.h
  ${CMAKE_CURRENT_LIST_DIR}/acc_stand_ins.cpp ${CMAKE_CURRENT_LIST_DIR}/acc_stand_ins.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_page.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_page.h
  ${CMAKE_CURRENT_LIST_DIR}/accounts_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/accounts_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/day_book_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/day_book_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/phone_day_book.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/phone_day_book.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/boxed_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/boxed_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/desk_table.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/desk_table.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/type_cards.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/type_cards.h
  ${CMAKE_CURRENT_LIST_DIR}/day_book/voucher_box.cpp ${CMAKE_CURRENT_LIST_DIR}/day_book/voucher_box.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_expenses_page.cpp ${CMAKE_CURRENT_LIST_DIR}/desk_expenses_page.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/cancel_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry/entry_history.cpp ${CMAKE_CURRENT_LIST_DIR}/entry/entry_history.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/entry_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/entry/entry_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/entry_photo.cpp ${CMAKE_CURRENT_LIST_DIR}/entry/entry_photo.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/entry_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/entry/entry_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/entry_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/photo_chip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry/photo_later.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/books_not_started.cpp ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/books_not_started.h
  ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/entry_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/entry_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/ledger_field.cpp ${CMAKE_CURRENT_LIST_DIR}/entry_dialog/ledger_field.h
  ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/expense_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/expense_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/expense_photo.cpp ${CMAKE_CURRENT_LIST_DIR}/expense_dialog/expense_photo.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/voucher_body.cpp ${CMAKE_CURRENT_LIST_DIR}/entry/voucher_body.h
  ${CMAKE_CURRENT_LIST_DIR}/entry/voucher_frames.cpp ${CMAKE_CURRENT_LIST_DIR}/entry/voucher_frames.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledger_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledger_dialog.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledgers_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/ledgers_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/opening_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/opening_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/opening_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/opening_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/statement_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/statement_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/ledgers/statement_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/ledgers/statement_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/overview_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/overview_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/plain_entry/new_entry.cpp ${CMAKE_CURRENT_LIST_DIR}/plain_entry/new_entry.h
  ${CMAKE_CURRENT_LIST_DIR}/plain_entry/plain_entry_form.cpp ${CMAKE_CURRENT_LIST_DIR}/plain_entry/plain_entry_form.h
  ${CMAKE_CURRENT_LIST_DIR}/party/party_views.h
  ${CMAKE_CURRENT_LIST_DIR}/party/party_words.cpp
  ${CMAKE_CURRENT_LIST_DIR}/party/party_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/party/party_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/party/party_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/party/party_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/party/party_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/party/join_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/party/unjoin_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/party/look_alike_card.cpp
  ${CMAKE_CURRENT_LIST_DIR}/party/booking_account.h
  ${CMAKE_CURRENT_LIST_DIR}/party/booking_account_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/party/whose_account_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/something_else/something_else.h
  ${CMAKE_CURRENT_LIST_DIR}/something_else/something_else_card.cpp
  ${CMAKE_CURRENT_LIST_DIR}/something_else/sort_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/something_else/sort_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/something_else/sort_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/filing_choice.cpp ${CMAKE_CURRENT_LIST_DIR}/filing_choice.h
  ${CMAKE_CURRENT_LIST_DIR}/start_books_page.cpp ${CMAKE_CURRENT_LIST_DIR}/start_books_page.h
  ${CMAKE_CURRENT_LIST_DIR}/settings_tab/acc_settings_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/settings_tab/acc_settings_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/answer_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/answer_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/cash_bank_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/cash_bank_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/cash_day_list.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/cash_day_list.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/expenses_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/expenses_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/gst_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/gst_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/balance_sheet_cards.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/balance_sheet_cards.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/balance_sheet_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/balance_sheet_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/month_chips.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/month_chips.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/pl_card.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/pl_card.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/profit_loss_cards.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/profit_loss_cards.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/profit_loss_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/profit_loss_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/report_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/report_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/report_wait.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/report_wait.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/trial_balance_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/trial_balance_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/reports/trial_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/reports/trial_rows.h
)
