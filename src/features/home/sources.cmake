target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/home_data.cpp ${CMAKE_CURRENT_LIST_DIR}/home_data.h
  ${CMAKE_CURRENT_LIST_DIR}/home_page.h
  ${CMAKE_CURRENT_LIST_DIR}/home_values.cpp ${CMAKE_CURRENT_LIST_DIR}/home_values.h
)
