target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/animation.cpp ${CMAKE_CURRENT_LIST_DIR}/animation.h
  ${CMAKE_CURRENT_LIST_DIR}/animation_clock.cpp ${CMAKE_CURRENT_LIST_DIR}/animation_clock.h
  ${CMAKE_CURRENT_LIST_DIR}/easing.cpp ${CMAKE_CURRENT_LIST_DIR}/easing.h
  ${CMAKE_CURRENT_LIST_DIR}/reduce_motion.cpp ${CMAKE_CURRENT_LIST_DIR}/reduce_motion.h
)
