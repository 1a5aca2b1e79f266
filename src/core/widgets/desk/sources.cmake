# The desk-panel kit: the window or sheet of the larger working panels, their frame, foot and main
# button, the money rows, the summary box, small bits, the money taken and the time box, the print sheet's frame and
# the roll printer's pick. Clock words and the time box's filter are plain rules.
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clock_formatter.cpp ${CMAKE_CURRENT_LIST_DIR}/clock_formatter.h
  ${CMAKE_CURRENT_LIST_DIR}/clock_words.cpp ${CMAKE_CURRENT_LIST_DIR}/clock_words.h
)
target_sources(tollora_kits PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clock_box.cpp ${CMAKE_CURRENT_LIST_DIR}/clock_box.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_bits.cpp ${CMAKE_CURRENT_LIST_DIR}/desk_bits.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_foot.cpp ${CMAKE_CURRENT_LIST_DIR}/desk_foot.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/desk_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/desk_rows.cpp ${CMAKE_CURRENT_LIST_DIR}/desk_rows.h
  ${CMAKE_CURRENT_LIST_DIR}/go_button.cpp ${CMAKE_CURRENT_LIST_DIR}/go_button.h
  ${CMAKE_CURRENT_LIST_DIR}/money_take.cpp ${CMAKE_CURRENT_LIST_DIR}/money_take.h
  ${CMAKE_CURRENT_LIST_DIR}/print_sheet_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/roll_printer_pick.cpp ${CMAKE_CURRENT_LIST_DIR}/roll_printer_pick.h
  ${CMAKE_CURRENT_LIST_DIR}/summary_box.cpp ${CMAKE_CURRENT_LIST_DIR}/summary_box.h
  ${CMAKE_CURRENT_LIST_DIR}/show_desk_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/show_desk_panel.h
)
