# gallery --out DIR: every control in its states, both themes, both languages, at a phone and a
# desktop width, drawn offscreen into PNG files for review. Each section of the gallery is a file
# of its own, listed in gallery_sections.cpp.
include(${PROJECT_SOURCE_DIR}/tests/support/test_paths.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_bill.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_report.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_acc_table.cmake)
include(${PROJECT_SOURCE_DIR}/tests/support/sample_acc_forms.cmake)

add_executable(gallery
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gallery_page.cpp ${CMAKE_CURRENT_LIST_DIR}/gallery_page.h
  ${CMAKE_CURRENT_LIST_DIR}/gallery_sections.cpp ${CMAKE_CURRENT_LIST_DIR}/gallery_sections.h
  ${CMAKE_CURRENT_LIST_DIR}/controls_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rooms_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/brand_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/band_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kits_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bills_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accounts_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dashboard_section.cpp
  # Drawn as the view tests draw their pictures.
  ${PROJECT_SOURCE_DIR}/tests/support/shoot.cpp ${PROJECT_SOURCE_DIR}/tests/support/shoot.h
  ${PROJECT_SOURCE_DIR}/tests/support/sample_slip.cpp ${PROJECT_SOURCE_DIR}/tests/support/sample_slip.h
)
target_include_directories(gallery PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(gallery PRIVATE tollora_sample_acc_forms tollora_sample_acc_table tollora_sample_bill tollora_sample_report tollora_feature_views tollora_core tollora_test_paths tollora_options)
target_precompile_headers(gallery REUSE_FROM tollora_framework)
