# Google's OAuth host, where the desktop sign-in sends the browser (over https).
set(TOLLORA_GOOGLE_OAUTH_HOST "accounts.google.com" CACHE STRING "Google OAuth host of the desktop sign-in")

target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/google_auth.cpp ${CMAKE_CURRENT_LIST_DIR}/google_auth.h
  ${CMAKE_CURRENT_LIST_DIR}/google_sign_in.cpp ${CMAKE_CURRENT_LIST_DIR}/google_sign_in.h
  ${CMAKE_CURRENT_LIST_DIR}/loopback_listener.cpp ${CMAKE_CURRENT_LIST_DIR}/loopback_listener.h
  ${CMAKE_CURRENT_LIST_DIR}/pkce.cpp ${CMAKE_CURRENT_LIST_DIR}/pkce.h
  ${CMAKE_CURRENT_LIST_DIR}/request_head.cpp ${CMAKE_CURRENT_LIST_DIR}/request_head.h
  ${CMAKE_CURRENT_LIST_DIR}/sha256.cpp ${CMAKE_CURRENT_LIST_DIR}/sha256.h
)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/google_sign_in.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TOLLORA_GOOGLE_OAUTH_HOST="${TOLLORA_GOOGLE_OAUTH_HOST}"
  TOLLORA_DESKTOP_CLIENT_ID="${TOLLORA_DESKTOP_CLIENT_ID}")
target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/auth_controller.cpp ${CMAKE_CURRENT_LIST_DIR}/auth_controller.h
  ${CMAKE_CURRENT_LIST_DIR}/auth_state.h
  ${CMAKE_CURRENT_LIST_DIR}/current_hotel_controller.cpp ${CMAKE_CURRENT_LIST_DIR}/current_hotel_controller.h
  ${CMAKE_CURRENT_LIST_DIR}/hotel_summary.cpp ${CMAKE_CURRENT_LIST_DIR}/hotel_summary.h
  ${CMAKE_CURRENT_LIST_DIR}/initials.cpp ${CMAKE_CURRENT_LIST_DIR}/initials.h
  ${CMAKE_CURRENT_LIST_DIR}/me.cpp ${CMAKE_CURRENT_LIST_DIR}/me.h
  ${CMAKE_CURRENT_LIST_DIR}/open_elsewhere.cpp ${CMAKE_CURRENT_LIST_DIR}/open_elsewhere.h
  ${CMAKE_CURRENT_LIST_DIR}/session_answer.cpp ${CMAKE_CURRENT_LIST_DIR}/session_answer.h
  ${CMAKE_CURRENT_LIST_DIR}/session_providers.cpp ${CMAKE_CURRENT_LIST_DIR}/session_providers.h
  ${CMAKE_CURRENT_LIST_DIR}/sign_in_options.cpp ${CMAKE_CURRENT_LIST_DIR}/sign_in_options.h
)
