target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bidi_controls.cpp ${CMAKE_CURRENT_LIST_DIR}/bidi_controls.h
  ${CMAKE_CURRENT_LIST_DIR}/booking_words.cpp ${CMAKE_CURRENT_LIST_DIR}/booking_words.h
  ${CMAKE_CURRENT_LIST_DIR}/date_format.cpp ${CMAKE_CURRENT_LIST_DIR}/date_format.h
  ${CMAKE_CURRENT_LIST_DIR}/gst_states.cpp ${CMAKE_CURRENT_LIST_DIR}/gst_states.h
  ${CMAKE_CURRENT_LIST_DIR}/indian_states.cpp ${CMAKE_CURRENT_LIST_DIR}/indian_states.h
  ${CMAKE_CURRENT_LIST_DIR}/l10n_x.cpp ${CMAKE_CURRENT_LIST_DIR}/l10n_x.h
  ${CMAKE_CURRENT_LIST_DIR}/labels.cpp ${CMAKE_CURRENT_LIST_DIR}/labels.h
  ${CMAKE_CURRENT_LIST_DIR}/money_box.cpp ${CMAKE_CURRENT_LIST_DIR}/money_box.h
  ${CMAKE_CURRENT_LIST_DIR}/number_format.cpp ${CMAKE_CURRENT_LIST_DIR}/number_format.h
  ${CMAKE_CURRENT_LIST_DIR}/room_numbers.cpp ${CMAKE_CURRENT_LIST_DIR}/room_numbers.h
  ${CMAKE_CURRENT_LIST_DIR}/relative_time.cpp ${CMAKE_CURRENT_LIST_DIR}/relative_time.h
)
