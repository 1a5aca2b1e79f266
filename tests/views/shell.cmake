tollora_test(tst_app_shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_shell.cpp LIBS tollora_entry)
tollora_test(tst_shell_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shell_views.cpp LIBS tollora_feature_views)
tollora_test(tst_shell_palette SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shell_palette.cpp LIBS tollora_entry)
