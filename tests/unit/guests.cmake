tollora_test(tst_guest_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_guest_records.cpp LIBS tollora_features)
tollora_test(tst_id_kind SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_id_kind.cpp LIBS tollora_features)
tollora_test(tst_id_image SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_id_image.cpp LIBS tollora_features)
tollora_test(tst_id_windows_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_id_windows_rules.cpp LIBS tollora_features)
