# What the other features may include of this one.
feature_callable(
  report_doc.h
  report_pages.h
  report_sheet.h
  report_source.h
)
target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/report_csv.cpp ${CMAKE_CURRENT_LIST_DIR}/report_csv.h
  ${CMAKE_CURRENT_LIST_DIR}/report_doc.cpp ${CMAKE_CURRENT_LIST_DIR}/report_doc.h
  ${CMAKE_CURRENT_LIST_DIR}/report_pages.cpp ${CMAKE_CURRENT_LIST_DIR}/report_pages.h
  ${CMAKE_CURRENT_LIST_DIR}/report_paper_view.cpp ${CMAKE_CURRENT_LIST_DIR}/report_paper_view.h
  ${CMAKE_CURRENT_LIST_DIR}/report_roll.cpp ${CMAKE_CURRENT_LIST_DIR}/report_roll.h
  ${CMAKE_CURRENT_LIST_DIR}/report_source.cpp ${CMAKE_CURRENT_LIST_DIR}/report_source.h
  ${CMAKE_CURRENT_LIST_DIR}/report_xlsx.cpp ${CMAKE_CURRENT_LIST_DIR}/report_xlsx.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/report_sheet.cpp ${CMAKE_CURRENT_LIST_DIR}/report_sheet.h
  ${CMAKE_CURRENT_LIST_DIR}/report_sheet_files.cpp ${CMAKE_CURRENT_LIST_DIR}/report_sheet_files.h
)
