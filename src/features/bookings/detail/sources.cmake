target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_history.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_history.h
  ${CMAKE_CURRENT_LIST_DIR}/detail_plan.cpp ${CMAKE_CURRENT_LIST_DIR}/detail_plan.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_notes.cpp ${CMAKE_CURRENT_LIST_DIR}/kept_notes.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bill_sections.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_sections.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_action_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_action_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_detail_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/booking_detail_view.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_detail_view.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_drawer.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_drawer.h
  ${CMAKE_CURRENT_LIST_DIR}/detail_kit.cpp ${CMAKE_CURRENT_LIST_DIR}/detail_kit.h
  ${CMAKE_CURRENT_LIST_DIR}/money_section.cpp ${CMAKE_CURRENT_LIST_DIR}/money_section.h
  ${CMAKE_CURRENT_LIST_DIR}/stay_section.cpp ${CMAKE_CURRENT_LIST_DIR}/stay_section.h
)
