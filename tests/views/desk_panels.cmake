tollora_test(tst_walk_in SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_walk_in.cpp LIBS tollora_front_desk)
tollora_test(tst_move_room SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_move_room.cpp LIBS tollora_front_desk)
tollora_test(tst_stay_longer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stay_longer.cpp LIBS tollora_front_desk)
tollora_test(tst_ac_switch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ac_switch.cpp LIBS tollora_front_desk)
tollora_test(tst_check_out SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_check_out.cpp LIBS tollora_front_desk)
# Each desk panel of a stay saved from the board's openers on the demo service's sample hotel.
tollora_test(tst_demo_desk_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_desk_panels.cpp LIBS tollora_front_desk DEPENDS demo-service)
tollora_test(tst_guest_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_guest_sheet.cpp LIBS tollora_front_desk)
tollora_test(tst_guests_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_guests_window.cpp LIBS tollora_front_desk)
