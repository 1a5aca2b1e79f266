target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dev_sign_in_button.cpp ${CMAKE_CURRENT_LIST_DIR}/dev_sign_in_button.h
  ${CMAKE_CURRENT_LIST_DIR}/dev_sign_in_sheet.cpp ${CMAKE_CURRENT_LIST_DIR}/dev_sign_in_sheet.h
  ${CMAKE_CURRENT_LIST_DIR}/device_dialogs.cpp ${CMAKE_CURRENT_LIST_DIR}/device_dialogs.h
  ${CMAKE_CURRENT_LIST_DIR}/follow_words.cpp ${CMAKE_CURRENT_LIST_DIR}/follow_words.h
  ${CMAKE_CURRENT_LIST_DIR}/foot_links.cpp ${CMAKE_CURRENT_LIST_DIR}/foot_links.h
  ${CMAKE_CURRENT_LIST_DIR}/form_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/form_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/google_button.cpp ${CMAKE_CURRENT_LIST_DIR}/google_button.h
  ${CMAKE_CURRENT_LIST_DIR}/lang_option.cpp ${CMAKE_CURRENT_LIST_DIR}/lang_option.h
  ${CMAKE_CURRENT_LIST_DIR}/lang_toggle.cpp ${CMAKE_CURRENT_LIST_DIR}/lang_toggle.h
  ${CMAKE_CURRENT_LIST_DIR}/phone_sign_in.cpp ${CMAKE_CURRENT_LIST_DIR}/phone_sign_in.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_form.cpp ${CMAKE_CURRENT_LIST_DIR}/sign_in_form.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_gradient.cpp ${CMAKE_CURRENT_LIST_DIR}/sign_in_gradient.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_help.cpp ${CMAKE_CURRENT_LIST_DIR}/sign_in_help.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/site_pages.cpp ${CMAKE_CURRENT_LIST_DIR}/site_pages.h
)
