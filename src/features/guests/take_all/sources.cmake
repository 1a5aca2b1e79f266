target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/take_all_plan.cpp ${CMAKE_CURRENT_LIST_DIR}/take_all_plan.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/take_all_window.cpp ${CMAKE_CURRENT_LIST_DIR}/take_all_window.h
)
