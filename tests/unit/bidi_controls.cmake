tollora_test(tst_bidi_controls SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bidi_controls.cpp)
