target_sources(tollora_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/photo_pick.cpp ${CMAKE_CURRENT_LIST_DIR}/photo_pick.h)
