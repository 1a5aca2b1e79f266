target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ask_date.cpp ${CMAKE_CURRENT_LIST_DIR}/ask_date.h
  ${CMAKE_CURRENT_LIST_DIR}/cal_focus.cpp ${CMAKE_CURRENT_LIST_DIR}/cal_focus.h
  ${CMAKE_CURRENT_LIST_DIR}/cal_view.cpp ${CMAKE_CURRENT_LIST_DIR}/cal_view.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_api.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_api.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_data.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_data.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_page.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_records.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_records.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_words.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_words.h
  ${CMAKE_CURRENT_LIST_DIR}/fill_level.cpp ${CMAKE_CURRENT_LIST_DIR}/fill_level.h
  ${CMAKE_CURRENT_LIST_DIR}/free_rooms_answer.cpp ${CMAKE_CURRENT_LIST_DIR}/free_rooms_answer.h
  ${CMAKE_CURRENT_LIST_DIR}/free_rooms_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/free_rooms_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/send_free.cpp ${CMAKE_CURRENT_LIST_DIR}/send_free.h
  ${CMAKE_CURRENT_LIST_DIR}/tint_box.cpp ${CMAKE_CURRENT_LIST_DIR}/tint_box.h
)
