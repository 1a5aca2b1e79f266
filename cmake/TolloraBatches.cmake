# The libraries and the larger tools compile a folder at a time: each folder's files form one
# translation unit, which pays once for the headers and the template code they share and makes a
# clean build several times faster. So names in unnamed namespaces must differ between the files
# of one folder. Single-file test programs are not batched: they keep the compile cache.
option(TOLLORA_BATCHED_BUILD "Compile the libraries a folder at a time" ON)

function(tollora_batched)
  if(NOT TOLLORA_BATCHED_BUILD)
    return()
  endif()
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} NORMALIZE OUTPUT_VARIABLE full)
      cmake_path(GET full PARENT_PATH folder)
      cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
      string(MAKE_C_IDENTIFIER "${folder}" group)
      set_source_files_properties(${full} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endforeach()
endfunction()
