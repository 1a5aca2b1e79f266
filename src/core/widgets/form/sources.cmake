# The form kit: the frame, inputs, buttons and notes every form is made of, the floating save bar
# of forms saved as a whole, a window's one write however often it is pressed, and the controls
# and keyboard focus a redraw keeps. The inputs, the busy button, the input formatters, the save
# bar's holder and the write are what the features' rules are written against.
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/busy_button.cpp ${CMAKE_CURRENT_LIST_DIR}/busy_button.h
  ${CMAKE_CURRENT_LIST_DIR}/field_decoration.cpp ${CMAKE_CURRENT_LIST_DIR}/field_decoration.h
  ${CMAKE_CURRENT_LIST_DIR}/input_formatters.cpp ${CMAKE_CURRENT_LIST_DIR}/input_formatters.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_controls.cpp ${CMAKE_CURRENT_LIST_DIR}/kept_controls.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_focus.cpp ${CMAKE_CURRENT_LIST_DIR}/kept_focus.h
  ${CMAKE_CURRENT_LIST_DIR}/save_bar.cpp ${CMAKE_CURRENT_LIST_DIR}/save_bar.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_input.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_input.h
  ${CMAKE_CURRENT_LIST_DIR}/write_once.h
)
target_sources(tollora_kits PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chip_choices.cpp ${CMAKE_CURRENT_LIST_DIR}/chip_choices.h
  ${CMAKE_CURRENT_LIST_DIR}/code_input.cpp ${CMAKE_CURRENT_LIST_DIR}/code_input.h
  ${CMAKE_CURRENT_LIST_DIR}/crest_mark_icon.cpp ${CMAKE_CURRENT_LIST_DIR}/crest_mark_icon.h
  ${CMAKE_CURRENT_LIST_DIR}/dashed_border.cpp ${CMAKE_CURRENT_LIST_DIR}/dashed_border.h
  ${CMAKE_CURRENT_LIST_DIR}/details_card.cpp ${CMAKE_CURRENT_LIST_DIR}/details_card.h
  ${CMAKE_CURRENT_LIST_DIR}/dropdown.cpp ${CMAKE_CURRENT_LIST_DIR}/dropdown.h
  ${CMAKE_CURRENT_LIST_DIR}/field_box.cpp ${CMAKE_CURRENT_LIST_DIR}/field_box.h
  ${CMAKE_CURRENT_LIST_DIR}/kbd.cpp ${CMAKE_CURRENT_LIST_DIR}/kbd.h
  ${CMAKE_CURRENT_LIST_DIR}/kit_text.cpp ${CMAKE_CURRENT_LIST_DIR}/kit_text.h
  ${CMAKE_CURRENT_LIST_DIR}/notes.cpp ${CMAKE_CURRENT_LIST_DIR}/notes.h
  ${CMAKE_CURRENT_LIST_DIR}/panel_chrome.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_chrome.h
  ${CMAKE_CURRENT_LIST_DIR}/panel_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/panel_submit.cpp ${CMAKE_CURRENT_LIST_DIR}/panel_submit.h
  ${CMAKE_CURRENT_LIST_DIR}/reason_note.cpp ${CMAKE_CURRENT_LIST_DIR}/reason_note.h
  ${CMAKE_CURRENT_LIST_DIR}/search_field.cpp ${CMAKE_CURRENT_LIST_DIR}/search_field.h
  ${CMAKE_CURRENT_LIST_DIR}/small_controls.cpp ${CMAKE_CURRENT_LIST_DIR}/small_controls.h
  ${CMAKE_CURRENT_LIST_DIR}/sheet_shape.cpp ${CMAKE_CURRENT_LIST_DIR}/sheet_shape.h
  ${CMAKE_CURRENT_LIST_DIR}/show_setup_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/show_setup_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/whatsapp_button.cpp ${CMAKE_CURRENT_LIST_DIR}/whatsapp_button.h
)
