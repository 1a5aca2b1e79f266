tollora_test(tst_app_redirect SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_redirect.cpp LIBS tollora_redirect)
tollora_test(tst_route_sections SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_route_sections.cpp LIBS tollora_features)
