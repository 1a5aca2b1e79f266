# What the other features may include of this one.
feature_callable(
  action_words.h
  activity_item.h
  activity_row.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/action_words.cpp ${CMAKE_CURRENT_LIST_DIR}/action_words.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_item.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_item.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/activity_row.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_row.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_screen.h
)
