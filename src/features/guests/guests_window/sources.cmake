target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/card_call.cpp ${CMAKE_CURRENT_LIST_DIR}/card_call.h
  ${CMAKE_CURRENT_LIST_DIR}/guests_window.cpp ${CMAKE_CURRENT_LIST_DIR}/guests_window.h
  ${CMAKE_CURRENT_LIST_DIR}/people_card.cpp ${CMAKE_CURRENT_LIST_DIR}/people_card.h
  ${CMAKE_CURRENT_LIST_DIR}/saved_ids.cpp ${CMAKE_CURRENT_LIST_DIR}/saved_ids.h
  ${CMAKE_CURRENT_LIST_DIR}/take_all_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/take_all_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/trip_card.cpp ${CMAKE_CURRENT_LIST_DIR}/trip_card.h
)
