tollora_test(tst_room_numbers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_room_numbers.cpp
  ${PROJECT_SOURCE_DIR}/src/features/setup/room_numbers.cpp ${PROJECT_SOURCE_DIR}/src/features/setup/room_numbers.h
  ${PROJECT_SOURCE_DIR}/src/features/setup/input_formatters.cpp
  ${PROJECT_SOURCE_DIR}/src/features/setup/input_formatters.h)
