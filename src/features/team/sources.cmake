# What the other features may include of this one.
feature_callable(
  add_staff_request.h
  team_screens.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/team_role.h
  ${CMAKE_CURRENT_LIST_DIR}/team_screens.cpp ${CMAKE_CURRENT_LIST_DIR}/team_screens.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/add_staff_request.cpp ${CMAKE_CURRENT_LIST_DIR}/add_staff_request.h
  ${CMAKE_CURRENT_LIST_DIR}/role_permissions_screen.h
  ${CMAKE_CURRENT_LIST_DIR}/team_screen.h
)
