# What the other features may include of this one.
feature_callable(
  ask_date.h
  cal_focus.h
  calendar_data.h
  calendar_screens.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ask_date.cpp ${CMAKE_CURRENT_LIST_DIR}/ask_date.h
  ${CMAKE_CURRENT_LIST_DIR}/cal_focus.cpp ${CMAKE_CURRENT_LIST_DIR}/cal_focus.h
  ${CMAKE_CURRENT_LIST_DIR}/cal_moves.cpp ${CMAKE_CURRENT_LIST_DIR}/cal_moves.h
  ${CMAKE_CURRENT_LIST_DIR}/cal_view.cpp ${CMAKE_CURRENT_LIST_DIR}/cal_view.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_api.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_api.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_data.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_data.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_texts.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_texts.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_records.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_records.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_words.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_words.h
  ${CMAKE_CURRENT_LIST_DIR}/fill_level.cpp ${CMAKE_CURRENT_LIST_DIR}/fill_level.h
  ${CMAKE_CURRENT_LIST_DIR}/heat_level.cpp ${CMAKE_CURRENT_LIST_DIR}/heat_level.h
  ${CMAKE_CURRENT_LIST_DIR}/free_rooms_answer.cpp ${CMAKE_CURRENT_LIST_DIR}/free_rooms_answer.h
  ${CMAKE_CURRENT_LIST_DIR}/month_cells.cpp ${CMAKE_CURRENT_LIST_DIR}/month_cells.h
  ${CMAKE_CURRENT_LIST_DIR}/night_words.cpp ${CMAKE_CURRENT_LIST_DIR}/night_words.h
  ${CMAKE_CURRENT_LIST_DIR}/type_cells.cpp ${CMAKE_CURRENT_LIST_DIR}/type_cells.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cal_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/cal_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_page.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_page.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/free_rooms_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/free_rooms_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/month_view.cpp ${CMAKE_CURRENT_LIST_DIR}/month_view.h
  ${CMAKE_CURRENT_LIST_DIR}/next_nights.cpp ${CMAKE_CURRENT_LIST_DIR}/next_nights.h
  ${CMAKE_CURRENT_LIST_DIR}/night_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/night_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/send_free.cpp ${CMAKE_CURRENT_LIST_DIR}/send_free.h
  ${CMAKE_CURRENT_LIST_DIR}/types_view.cpp ${CMAKE_CURRENT_LIST_DIR}/types_view.h
  ${CMAKE_CURRENT_LIST_DIR}/year_view.cpp ${CMAKE_CURRENT_LIST_DIR}/year_view.h
)
include(${CMAKE_CURRENT_LIST_DIR}/tape/sources.cmake)
