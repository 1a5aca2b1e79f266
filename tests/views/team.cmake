# The staff page, member detail, add-staff form and role permissions on the fake service and the demo.
tollora_test(tst_team_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_team_views.cpp LIBS tollora_feature_views DEPENDS demo-service)
