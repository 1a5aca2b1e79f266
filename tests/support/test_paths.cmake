# The run-time paths of the tests and tools, in one small library of their own (test_paths.h
# says why); tools/ includes this file too.
include_guard(GLOBAL)

add_library(tollora_test_paths STATIC
  ${CMAKE_CURRENT_LIST_DIR}/test_paths.cpp ${CMAKE_CURRENT_LIST_DIR}/test_paths.h)
target_include_directories(tollora_test_paths PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(tollora_test_paths PRIVATE
  TOLLORA_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets"
  TOLLORA_DEMO_DATA="${PROJECT_SOURCE_DIR}/tools/demo-data"
  TOLLORA_JS_DIR="${PROJECT_SOURCE_DIR}/tests/js"
  TOLLORA_SENTENCE_CASES="${PROJECT_SOURCE_DIR}/tests/unit/activity_sentences"
  TOLLORA_FORM_CASES="${PROJECT_SOURCE_DIR}/tests/unit/acc_forms"
  TOLLORA_BIN_DIR="${TOLLORA_OUTPUT_DIR}"
  TOLLORA_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots"
  TOLLORA_DEMO_SERVICE="$<TARGET_FILE:demo-service>")
target_link_libraries(tollora_test_paths PUBLIC Qt6::Core PRIVATE tollora_options)
