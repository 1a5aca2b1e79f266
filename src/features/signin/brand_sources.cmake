# The sign-in brand pane and the demo request.
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/demo_message.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_message.h
  ${CMAKE_CURRENT_LIST_DIR}/glass.cpp ${CMAKE_CURRENT_LIST_DIR}/glass.h
  ${CMAKE_CURRENT_LIST_DIR}/path_data.cpp ${CMAKE_CURRENT_LIST_DIR}/path_data.h
  ${CMAKE_CURRENT_LIST_DIR}/ring_layout.cpp ${CMAKE_CURRENT_LIST_DIR}/ring_layout.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/demo_button.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_button.h
  ${CMAKE_CURRENT_LIST_DIR}/demo_form.cpp ${CMAKE_CURRENT_LIST_DIR}/demo_form.h
  ${CMAKE_CURRENT_LIST_DIR}/headline.cpp ${CMAKE_CURRENT_LIST_DIR}/headline.h
)
