target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/signup_api.cpp ${CMAKE_CURRENT_LIST_DIR}/signup_api.h
  ${CMAKE_CURRENT_LIST_DIR}/signup_form.cpp ${CMAKE_CURRENT_LIST_DIR}/signup_form.h
  ${CMAKE_CURRENT_LIST_DIR}/signup_inputs.cpp ${CMAKE_CURRENT_LIST_DIR}/signup_inputs.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/not_added_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/not_added_screen.h
  ${CMAKE_CURRENT_LIST_DIR}/not_added_steps.cpp ${CMAKE_CURRENT_LIST_DIR}/not_added_steps.h
  ${CMAKE_CURRENT_LIST_DIR}/signup_code_card.cpp ${CMAKE_CURRENT_LIST_DIR}/signup_code_card.h
  ${CMAKE_CURRENT_LIST_DIR}/signup_form_card.cpp ${CMAKE_CURRENT_LIST_DIR}/signup_form_card.h
  ${CMAKE_CURRENT_LIST_DIR}/signup_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/signup_parts.h
)
