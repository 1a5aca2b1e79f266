target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tape_layout.cpp ${CMAKE_CURRENT_LIST_DIR}/tape_layout.h
  ${CMAKE_CURRENT_LIST_DIR}/tape_words.cpp ${CMAKE_CURRENT_LIST_DIR}/tape_words.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/booking_brief.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_brief.h
  ${CMAKE_CURRENT_LIST_DIR}/tape.cpp ${CMAKE_CURRENT_LIST_DIR}/tape.h
  ${CMAKE_CURRENT_LIST_DIR}/tape_paint.cpp ${CMAKE_CURRENT_LIST_DIR}/tape_paint.h
  ${CMAKE_CURRENT_LIST_DIR}/tape_view.cpp ${CMAKE_CURRENT_LIST_DIR}/tape_view.h
)
