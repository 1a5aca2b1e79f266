target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bill_maker.cpp ${CMAKE_CURRENT_LIST_DIR}/bill_maker.h
  ${CMAKE_CURRENT_LIST_DIR}/maker_checks.cpp ${CMAKE_CURRENT_LIST_DIR}/maker_checks.h
  ${CMAKE_CURRENT_LIST_DIR}/maker_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/maker_saved.cpp
)
