target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/choose_hotel_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/choose_hotel_screen.h
  ${CMAKE_CURRENT_LIST_DIR}/hotel_card.cpp ${CMAKE_CURRENT_LIST_DIR}/hotel_card.h
  ${CMAKE_CURRENT_LIST_DIR}/hotel_grid.cpp ${CMAKE_CURRENT_LIST_DIR}/hotel_grid.h
  ${CMAKE_CURRENT_LIST_DIR}/hotel_words.cpp ${CMAKE_CURRENT_LIST_DIR}/hotel_words.h
  ${CMAKE_CURRENT_LIST_DIR}/hotels_api.cpp ${CMAKE_CURRENT_LIST_DIR}/hotels_api.h
  ${CMAKE_CURRENT_LIST_DIR}/new_hotel_sheet.cpp ${CMAKE_CURRENT_LIST_DIR}/new_hotel_sheet.h
)
