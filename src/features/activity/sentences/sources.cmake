target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/accounts_sentences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/activity_sentence.cpp ${CMAKE_CURRENT_LIST_DIR}/activity_sentence.h
  ${CMAKE_CURRENT_LIST_DIR}/bill_sentences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/booking_sentences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/family_sentences.h
  ${CMAKE_CURRENT_LIST_DIR}/lenient_values.cpp ${CMAKE_CURRENT_LIST_DIR}/lenient_values.h
  ${CMAKE_CURRENT_LIST_DIR}/print_words.cpp ${CMAKE_CURRENT_LIST_DIR}/print_words.h
  ${CMAKE_CURRENT_LIST_DIR}/report_sentences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/season_sentences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sentence_words.cpp ${CMAKE_CURRENT_LIST_DIR}/sentence_words.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_sentences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/team_sentences.cpp ${CMAKE_CURRENT_LIST_DIR}/team_sentences.h
)
