# The form kit: the frame, inputs, buttons and notes every form is made of.
set(setup_widgets_dir ${CMAKE_CURRENT_LIST_DIR}/setup_widgets)
target_sources(tollora_features PRIVATE
  ${setup_widgets_dir}/busy_button.cpp ${setup_widgets_dir}/busy_button.h
  ${setup_widgets_dir}/field_decoration.cpp ${setup_widgets_dir}/field_decoration.h
  ${setup_widgets_dir}/setup_input.cpp ${setup_widgets_dir}/setup_input.h
)
target_sources(tollora_feature_views PRIVATE
  ${setup_widgets_dir}/code_input.cpp ${setup_widgets_dir}/code_input.h
  ${setup_widgets_dir}/crest_mark_icon.cpp ${setup_widgets_dir}/crest_mark_icon.h
  ${setup_widgets_dir}/dashed_border.cpp ${setup_widgets_dir}/dashed_border.h
  ${setup_widgets_dir}/dropdown.cpp ${setup_widgets_dir}/dropdown.h
  ${setup_widgets_dir}/field_box.cpp ${setup_widgets_dir}/field_box.h
  ${setup_widgets_dir}/kbd.cpp ${setup_widgets_dir}/kbd.h
  ${setup_widgets_dir}/kit_text.cpp ${setup_widgets_dir}/kit_text.h
  ${setup_widgets_dir}/notes.cpp ${setup_widgets_dir}/notes.h
  ${setup_widgets_dir}/panel_chrome.cpp ${setup_widgets_dir}/panel_chrome.h
  ${setup_widgets_dir}/panel_frame.cpp ${setup_widgets_dir}/panel_frame.h
  ${setup_widgets_dir}/panel_submit.cpp ${setup_widgets_dir}/panel_submit.h
  ${setup_widgets_dir}/reason_note.cpp ${setup_widgets_dir}/reason_note.h
  ${setup_widgets_dir}/search_field.cpp ${setup_widgets_dir}/search_field.h
  ${setup_widgets_dir}/small_controls.cpp ${setup_widgets_dir}/small_controls.h
  ${setup_widgets_dir}/show_setup_panel.cpp ${setup_widgets_dir}/show_setup_panel.h
  ${setup_widgets_dir}/whatsapp_button.cpp ${setup_widgets_dir}/whatsapp_button.h
)
