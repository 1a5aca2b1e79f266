# What the other features may include of this one.
feature_callable(
  action_words.h
  activity_item.h
  activity_row.h
  sentences/activity_sentence.h
  sentences/lenient_values.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/action_words.cpp ${CMAKE_CURRENT_LIST_DIR}/action_words.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_item.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_item.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_history.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_history.h
  ${CMAKE_CURRENT_LIST_DIR}/before_after.cpp ${CMAKE_CURRENT_LIST_DIR}/before_after.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/activity_faces.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_faces.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_look.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_look.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_row.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_row.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_row_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/activity_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_screen.h
  ${CMAKE_CURRENT_LIST_DIR}/history_list.cpp ${CMAKE_CURRENT_LIST_DIR}/history_list.h
  ${CMAKE_CURRENT_LIST_DIR}/staff_chip.cpp ${CMAKE_CURRENT_LIST_DIR}/staff_chip.h
)
include(${CMAKE_CURRENT_LIST_DIR}/sentences/sources.cmake)
