target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/input_formatters.cpp ${CMAKE_CURRENT_LIST_DIR}/input_formatters.h
  ${CMAKE_CURRENT_LIST_DIR}/room_numbers.cpp ${CMAKE_CURRENT_LIST_DIR}/room_numbers.h
)
