target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/alive.h
  ${CMAKE_CURRENT_LIST_DIR}/async_lock.h
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp ${CMAKE_CURRENT_LIST_DIR}/clock.h
  ${CMAKE_CURRENT_LIST_DIR}/midnight_timer.cpp ${CMAKE_CURRENT_LIST_DIR}/midnight_timer.h
  ${CMAKE_CURRENT_LIST_DIR}/once_per_turn.cpp ${CMAKE_CURRENT_LIST_DIR}/once_per_turn.h
  ${CMAKE_CURRENT_LIST_DIR}/shared_operation.h
  ${CMAKE_CURRENT_LIST_DIR}/sleep.cpp ${CMAKE_CURRENT_LIST_DIR}/sleep.h
  ${CMAKE_CURRENT_LIST_DIR}/worker.h
)
