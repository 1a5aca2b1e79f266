target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guest_docs_sentence.cpp ${CMAKE_CURRENT_LIST_DIR}/guest_docs_sentence.h
)
