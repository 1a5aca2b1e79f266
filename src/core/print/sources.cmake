target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/report_file.cpp ${CMAKE_CURRENT_LIST_DIR}/report_file.h
  ${CMAKE_CURRENT_LIST_DIR}/roll_printer.cpp ${CMAKE_CURRENT_LIST_DIR}/roll_printer.h
  ${CMAKE_CURRENT_LIST_DIR}/thermal.cpp ${CMAKE_CURRENT_LIST_DIR}/thermal.h
)
