target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/calendar_data.cpp ${CMAKE_CURRENT_LIST_DIR}/calendar_data.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_page.h
)
