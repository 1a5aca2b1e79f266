# One entry of the command palette, which features and the guides give the shell.
target_sources(tollora_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/palette_item.h)
