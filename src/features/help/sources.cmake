target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/guides.cpp ${CMAKE_CURRENT_LIST_DIR}/guides.h
  ${CMAKE_CURRENT_LIST_DIR}/help.cpp ${CMAKE_CURRENT_LIST_DIR}/help.h
)
