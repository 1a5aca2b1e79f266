target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/side_drawer.cpp ${CMAKE_CURRENT_LIST_DIR}/side_drawer.h
  ${CMAKE_CURRENT_LIST_DIR}/value_holder.cpp ${CMAKE_CURRENT_LIST_DIR}/value_holder.h
)
