# Google's OAuth host, where the desktop sign-in sends the browser (over https).
set(TOLLORA_GOOGLE_OAUTH_HOST "accounts.google.com" CACHE STRING "Google OAuth host of the desktop sign-in")

target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/google_auth.cpp ${CMAKE_CURRENT_LIST_DIR}/google_auth.h
  ${CMAKE_CURRENT_LIST_DIR}/google_sign_in.cpp ${CMAKE_CURRENT_LIST_DIR}/google_sign_in.h
  ${CMAKE_CURRENT_LIST_DIR}/loopback_listener.cpp ${CMAKE_CURRENT_LIST_DIR}/loopback_listener.h
  ${CMAKE_CURRENT_LIST_DIR}/pkce.cpp ${CMAKE_CURRENT_LIST_DIR}/pkce.h
  ${CMAKE_CURRENT_LIST_DIR}/sha256.cpp ${CMAKE_CURRENT_LIST_DIR}/sha256.h
)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/google_sign_in.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TOLLORA_GOOGLE_OAUTH_HOST="${TOLLORA_GOOGLE_OAUTH_HOST}"
  TOLLORA_DESKTOP_CLIENT_ID="${TOLLORA_DESKTOP_CLIENT_ID}")
