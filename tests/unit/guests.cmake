tollora_test(tst_guest_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_guest_records.cpp LIBS tollora_features)
tollora_test(tst_id_kind SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_id_kind.cpp LIBS tollora_features)
tollora_test(tst_id_image SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_id_image.cpp LIBS tollora_features)
tollora_test(tst_id_windows_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_id_windows_rules.cpp LIBS tollora_features)
tollora_test(tst_register_value SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_register_value.cpp LIBS tollora_features)
tollora_test(tst_guest_docs_sentence SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_guest_docs_sentence.cpp LIBS tollora_features)
tollora_test(tst_register_photos SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_register_photos.cpp
  LIBS tollora_features tollora_sample_report tollora_pdf_readers)
