tollora_test(tst_booking_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_data.cpp LIBS tollora_features)
tollora_test(tst_booking_words SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_words.cpp LIBS tollora_features)
tollora_test(tst_booking_draft SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_draft.cpp LIBS tollora_features tollora_booking_json)
tollora_test(tst_booking_detail_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_booking_detail_rules.cpp LIBS tollora_features tollora_booking_json)
