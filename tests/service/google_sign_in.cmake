tollora_test(tst_google_sign_in SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_google_sign_in.cpp DEFINES
  TOLLORA_GOOGLE_OAUTH_HOST="${TOLLORA_GOOGLE_OAUTH_HOST}"
  TOLLORA_DESKTOP_CLIENT_ID="${TOLLORA_DESKTOP_CLIENT_ID}")
tollora_test(tst_browser_sign_in SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_browser_sign_in.cpp)
