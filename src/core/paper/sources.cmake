target_sources(tollora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/doc_type.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_type.h
  ${CMAKE_CURRENT_LIST_DIR}/page_breaks.cpp ${CMAKE_CURRENT_LIST_DIR}/page_breaks.h
  ${CMAKE_CURRENT_LIST_DIR}/page_format.cpp ${CMAKE_CURRENT_LIST_DIR}/page_format.h
  ${CMAKE_CURRENT_LIST_DIR}/page_pdf.cpp ${CMAKE_CURRENT_LIST_DIR}/page_pdf.h
  ${CMAKE_CURRENT_LIST_DIR}/paper_marks.cpp ${CMAKE_CURRENT_LIST_DIR}/paper_marks.h
  ${CMAKE_CURRENT_LIST_DIR}/paper_slice.h
  ${CMAKE_CURRENT_LIST_DIR}/pdf_builder.cpp ${CMAKE_CURRENT_LIST_DIR}/pdf_builder.h
  ${CMAKE_CURRENT_LIST_DIR}/sheet_size.h
)
