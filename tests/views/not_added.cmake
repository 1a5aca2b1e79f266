# Links the entry layer for the real router: the landing after a sign-up is the app's own redirect.
tollora_test(tst_not_added SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_not_added.cpp LIBS tollora_entry)
