tollora_test(tst_home_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_home_service.cpp LIBS tollora_features)
# The team's requests and lists on the fake service.
tollora_test(tst_team_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_team_service.cpp LIBS tollora_features)
# The sample hotels' teams on the demo service, through the client's own team calls.
tollora_test(tst_demo_team SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_team.cpp LIBS tollora_features DEPENDS demo-service)
