target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/doc_box.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_box.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_column.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_column.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_error.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_fit.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_fit.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_frame.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_frame.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_layer.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_layer.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_picture.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_picture.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_row.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_row.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_text.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_text.h
  ${CMAKE_CURRENT_LIST_DIR}/doc_wrap.cpp ${CMAKE_CURRENT_LIST_DIR}/doc_wrap.h
  ${CMAKE_CURRENT_LIST_DIR}/offscreen.cpp ${CMAKE_CURRENT_LIST_DIR}/offscreen.h
  ${CMAKE_CURRENT_LIST_DIR}/page_pool.cpp ${CMAKE_CURRENT_LIST_DIR}/page_pool.h
  ${CMAKE_CURRENT_LIST_DIR}/png_file.cpp ${CMAKE_CURRENT_LIST_DIR}/png_file.h
)
