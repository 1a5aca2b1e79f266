tollora_test(tst_board_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_board_page.cpp LIBS tollora_entry)
