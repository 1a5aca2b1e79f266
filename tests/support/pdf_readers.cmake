# The real readers (PDF, CSV, workbook) the document tests check their files with.
include_guard(GLOBAL)

add_library(tollora_pdf_readers STATIC ${CMAKE_CURRENT_LIST_DIR}/pdf_readers.cpp ${CMAKE_CURRENT_LIST_DIR}/pdf_readers.h
    ${CMAKE_CURRENT_LIST_DIR}/calc_reader.cpp ${CMAKE_CURRENT_LIST_DIR}/calc_reader.h)
target_include_directories(tollora_pdf_readers PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(tollora_pdf_readers PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tollora_pdf_readers PUBLIC Qt6::Gui PRIVATE tollora_options)
