tollora_test(tst_hostile_answers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hostile_answers.cpp
  LIBS tollora_features tollora_bill_json tollora_booking_json)
