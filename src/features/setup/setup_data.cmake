target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_api.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_api.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_data.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_data.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_dates.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_dates.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_drafts.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_drafts.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_records.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_records.h
  ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_state.cpp ${CMAKE_CURRENT_LIST_DIR}/setup_data/setup_state.h
)
