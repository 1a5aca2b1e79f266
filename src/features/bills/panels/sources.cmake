# The bill windows that move money or look back: dues, cancel, give back, advances, old copies
# and the pick of a booking to bill.
set(bill_panels_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(tollora_features PRIVATE
  ${bill_panels_dir}/money_rules.cpp ${bill_panels_dir}/money_rules.h
  ${bill_panels_dir}/other_bookings.cpp ${bill_panels_dir}/other_bookings.h
)
target_sources(tollora_feature_views PRIVATE
  ${bill_panels_dir}/advance_panel.cpp ${bill_panels_dir}/advance_panel.h
  ${bill_panels_dir}/bill_panels.cpp ${bill_panels_dir}/bill_panels.h
  ${bill_panels_dir}/cancel_bill_panel.cpp ${bill_panels_dir}/cancel_bill_panel.h
  ${bill_panels_dir}/choice_tile.cpp ${bill_panels_dir}/choice_tile.h
  ${bill_panels_dir}/dues_pay_panel.cpp ${bill_panels_dir}/dues_pay_panel.h
  ${bill_panels_dir}/give_back_panel.cpp ${bill_panels_dir}/give_back_panel.h
  ${bill_panels_dir}/money_panel.cpp ${bill_panels_dir}/money_panel.h
  ${bill_panels_dir}/old_copy_panel.cpp ${bill_panels_dir}/old_copy_panel.h
  ${bill_panels_dir}/panel_box.cpp ${bill_panels_dir}/panel_box.h
)
