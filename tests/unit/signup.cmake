tollora_test(tst_signup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_signup.cpp LIBS tollora_features)
