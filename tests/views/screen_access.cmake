# Every screen and window of the demo hotel walked by Tab and checked on the accessibility tree.
tollora_test(tst_screen_access SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_screen_access.cpp LIBS tollora_front_desk tollora_entry
  DEPENDS demo-service)
