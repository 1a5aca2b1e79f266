target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/async_value.cpp ${CMAKE_CURRENT_LIST_DIR}/async_value.h
  ${CMAKE_CURRENT_LIST_DIR}/element_graph.cpp ${CMAKE_CURRENT_LIST_DIR}/element_graph.h
  ${CMAKE_CURRENT_LIST_DIR}/next_turn.cpp ${CMAKE_CURRENT_LIST_DIR}/next_turn.h
  ${CMAKE_CURRENT_LIST_DIR}/notifier.cpp ${CMAKE_CURRENT_LIST_DIR}/notifier.h
  ${CMAKE_CURRENT_LIST_DIR}/provider.h
  ${CMAKE_CURRENT_LIST_DIR}/provider_container.cpp ${CMAKE_CURRENT_LIST_DIR}/provider_container.h
  ${CMAKE_CURRENT_LIST_DIR}/ref.cpp ${CMAKE_CURRENT_LIST_DIR}/ref.h
  ${CMAKE_CURRENT_LIST_DIR}/settled_value.cpp ${CMAKE_CURRENT_LIST_DIR}/settled_value.h
  ${CMAKE_CURRENT_LIST_DIR}/source.h
  ${CMAKE_CURRENT_LIST_DIR}/state_types.h
)
