# What the other features may include of this one.
feature_callable(
  add_staff_request.h
  team_screens.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/team_api.cpp ${CMAKE_CURRENT_LIST_DIR}/team_api.h
  ${CMAKE_CURRENT_LIST_DIR}/team_role.cpp ${CMAKE_CURRENT_LIST_DIR}/team_role.h
  ${CMAKE_CURRENT_LIST_DIR}/team_rules.cpp ${CMAKE_CURRENT_LIST_DIR}/team_rules.h
  ${CMAKE_CURRENT_LIST_DIR}/team_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/team_screens.h
  ${CMAKE_CURRENT_LIST_DIR}/team_state.cpp ${CMAKE_CURRENT_LIST_DIR}/team_state.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/add_staff_form.cpp ${CMAKE_CURRENT_LIST_DIR}/add_staff_form.h
  ${CMAKE_CURRENT_LIST_DIR}/add_staff_request.cpp ${CMAKE_CURRENT_LIST_DIR}/add_staff_request.h
  ${CMAKE_CURRENT_LIST_DIR}/member_detail.cpp ${CMAKE_CURRENT_LIST_DIR}/member_detail.h
  ${CMAKE_CURRENT_LIST_DIR}/role_permissions_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/role_permissions_screen.h
  ${CMAKE_CURRENT_LIST_DIR}/roles_grid.cpp ${CMAKE_CURRENT_LIST_DIR}/roles_grid.h
  ${CMAKE_CURRENT_LIST_DIR}/staff_tab.cpp ${CMAKE_CURRENT_LIST_DIR}/staff_tab.h
  ${CMAKE_CURRENT_LIST_DIR}/team_parts.cpp ${CMAKE_CURRENT_LIST_DIR}/team_parts.h
  ${CMAKE_CURRENT_LIST_DIR}/team_screen.cpp ${CMAKE_CURRENT_LIST_DIR}/team_screen.h
)
