target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bill_list_words.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_list_words.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/bills_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/due_cards.cpp ${CMAKE_CURRENT_LIST_DIR}/due_cards.h
  ${CMAKE_CURRENT_LIST_DIR}/dues_list.cpp ${CMAKE_CURRENT_LIST_DIR}/dues_list.h
  ${CMAKE_CURRENT_LIST_DIR}/dues_reminder.cpp ${CMAKE_CURRENT_LIST_DIR}/dues_reminder.h
  ${CMAKE_CURRENT_LIST_DIR}/money_figures.cpp ${CMAKE_CURRENT_LIST_DIR}/money_figures.h
  ${CMAKE_CURRENT_LIST_DIR}/money_tiles.cpp ${CMAKE_CURRENT_LIST_DIR}/money_tiles.h
  ${CMAKE_CURRENT_LIST_DIR}/money_today_card.cpp
)
