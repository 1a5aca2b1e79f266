# What the other features may include of this one.
feature_callable(
  bill_answers.h
  bill_doc.h
  bill_hotel.h
  bill_money.h
  bill_paper_state.h
  bill_print_sheet.h
  bill_screens.h
  bill_state.h
  bill_words.h
  mode_chips.h
  payment_row.h
  print_choice.h
  print_sheet_body.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bill.cpp ${CMAKE_CURRENT_LIST_DIR}/bill.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_answers.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_answers.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_api.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_api.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_writes_found.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_writes_found.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_ask.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_ask.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_doc.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_doc.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_fields.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_fields.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_file.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_file.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_hotel.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_hotel.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_money.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_money.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_pages.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_pages.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_paper_view.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_paper_view.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_roll.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_roll.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_settings.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_settings.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_state.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_state.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_words.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_words.h
  ${CMAKE_CURRENT_LIST_DIR}/paper_kit.cpp ${CMAKE_CURRENT_LIST_DIR}/paper_kit.h
  ${CMAKE_CURRENT_LIST_DIR}/print_choice.cpp ${CMAKE_CURRENT_LIST_DIR}/print_choice.h
  ${CMAKE_CURRENT_LIST_DIR}/detail/detail_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/detail/detail_rules.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bill_tray.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_tray.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_print_jobs.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_print_jobs.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_print_sheet.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_print_sheet.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_paper_state.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_paper_state.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_views.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_views.h
  ${CMAKE_CURRENT_LIST_DIR}/mode_chips.cpp ${CMAKE_CURRENT_LIST_DIR}/mode_chips.h
  ${CMAKE_CURRENT_LIST_DIR}/print_sheet_body.cpp ${CMAKE_CURRENT_LIST_DIR}/print_sheet_body.h
  ${CMAKE_CURRENT_LIST_DIR}/payment_row.cpp ${CMAKE_CURRENT_LIST_DIR}/payment_row.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_detail_page.h
  ${CMAKE_CURRENT_LIST_DIR}/detail/bill_detail.cpp ${CMAKE_CURRENT_LIST_DIR}/detail/bill_detail.h
  ${CMAKE_CURRENT_LIST_DIR}/detail/bill_detail_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/detail/bill_drawer.cpp ${CMAKE_CURRENT_LIST_DIR}/detail/bill_drawer.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/bills_page.h
)
include(${CMAKE_CURRENT_LIST_DIR}/maker/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/panels/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/page/sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/settings/sources.cmake)
