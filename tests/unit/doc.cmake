tollora_test(tst_doc_layout SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_doc_layout.cpp LIBS tollora_sample_paper)
tollora_test(tst_paper_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paper_pages.cpp LIBS tollora_sample_paper)
tollora_test(tst_page_pdf SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_page_pdf.cpp LIBS tollora_sample_paper tollora_pdf_readers)
tollora_test(tst_paper_printing SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paper_printing.cpp
  LIBS tollora_plugin_printing tollora_pdf_readers Qt6::PrintSupport)
