target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ask_date.cpp ${CMAKE_CURRENT_LIST_DIR}/ask_date.h
  ${CMAKE_CURRENT_LIST_DIR}/cal_focus.cpp ${CMAKE_CURRENT_LIST_DIR}/cal_focus.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_data.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_data.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_page.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_screens.h
)
