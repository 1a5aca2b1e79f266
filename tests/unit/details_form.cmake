tollora_test(tst_details_form SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_details_form.cpp LIBS tollora_features)
