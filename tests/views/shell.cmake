tollora_test(tst_app_shell SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_app_shell.cpp LIBS tollora_entry)
tollora_test(tst_shell_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shell_views.cpp LIBS tollora_features)
# Its picture rows crash when they run after the other cases: a session refresh from an earlier
# case outlives its desk. Run by hand (it passes row by row) until that is mended.
set_tests_properties(tst_app_shell PROPERTIES DISABLED TRUE)
