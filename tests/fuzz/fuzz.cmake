# Fuzz targets, one per reader family. Under TOLLORA_SANITIZE each is a libFuzzer program; in the
# normal build the same source runs through replay_main.cpp. Both builds replay the target's seeds
# (corpus/<target>) and every input a fuzz run found (found/<target>) as a regular test; the
# sanitizer build also fuzzes each target for 20 seconds (label "fuzz"), writing what it finds in
# the build folder, never in the checkout.

set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(tollora_fuzz_input STATIC ${fuzz_dir}/fuzz_input.cpp ${fuzz_dir}/fuzz_input.h)
target_include_directories(tollora_fuzz_input PUBLIC ${fuzz_dir})
target_link_libraries(tollora_fuzz_input PUBLIC Qt6::Core PRIVATE tollora_options)

# The normal build's main function of every target, compiled once for all of them.
if(NOT TOLLORA_SANITIZE)
  add_library(tollora_fuzz_replay OBJECT ${fuzz_dir}/replay_main.cpp)
  target_link_libraries(tollora_fuzz_replay PRIVATE tollora_options)
endif()

# tollora_fuzz(<name> LIBS ...): the target tests/fuzz/<name>.cpp.
function(tollora_fuzz name)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(${name} ${fuzz_dir}/${name}.cpp)
  target_link_libraries(${name} PRIVATE tollora_fuzz_input tollora_options ${F_LIBS})
  add_dependencies(tollora_tests ${name})
  set(seeds ${fuzz_dir}/corpus/${name})
  set(found ${fuzz_dir}/found/${name})
  if(TOLLORA_SANITIZE)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}_inputs COMMAND ${name} -runs=0 ${seeds} ${found})
    set(scratch ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name})
    file(MAKE_DIRECTORY ${scratch}/corpus ${scratch}/findings)
    # A target's dictionary lists the words its reader looks for.
    set(dictionary)
    if(EXISTS ${fuzz_dir}/${name}.dict)
      set(dictionary -dict=${fuzz_dir}/${name}.dict)
    endif()
    add_test(NAME ${name}_run
             COMMAND ${name} -max_total_time=20 ${dictionary} -artifact_prefix=${scratch}/findings/ ${scratch}/corpus
                     ${seeds} ${found})
    set_tests_properties(${name}_run PROPERTIES LABELS fuzz ENVIRONMENT "${TOLLORA_SANITIZER_ENV}")
  else()
    target_link_libraries(${name} PRIVATE tollora_fuzz_replay)
    add_test(NAME ${name}_inputs COMMAND ${name} ${seeds} ${found})
  endif()
  set_tests_properties(${name}_inputs PROPERTIES ENVIRONMENT "${TOLLORA_SANITIZER_ENV}" LABELS unit)
endfunction()

tollora_fuzz(fuzz_records LIBS tollora_features)
tollora_fuzz(fuzz_hub_frames LIBS tollora_core)
tollora_fuzz(fuzz_request_head LIBS tollora_core)
tollora_fuzz(fuzz_room_numbers LIBS tollora_features)
tollora_fuzz(fuzz_ask_date LIBS tollora_features)
tollora_fuzz(fuzz_formatters LIBS tollora_features)
tollora_fuzz(fuzz_answers LIBS tollora_core)
tollora_fuzz(fuzz_token_expiry LIBS tollora_core)
tollora_fuzz(fuzz_session_answers LIBS tollora_core)
tollora_fuzz(fuzz_release_feed LIBS tollora_core)
tollora_fuzz(fuzz_oauth_callback LIBS tollora_core)
tollora_fuzz(fuzz_pictures LIBS tollora_features)
