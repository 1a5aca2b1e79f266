# With TOLLORA_SANITIZE every target is built and linked with ASan and UBSan. Undefined behaviour
# is not recovered from, so a report fails the test as a crash would; the tests' environment
# (tests/CMakeLists.txt) halts on the first report of either. The same build carries libFuzzer's
# coverage marks, so the fuzz targets (tests/fuzz) link against the very libraries tested; the test
# programs' own code goes without them (tollora_test_code in tests/CMakeLists.txt).
if(TOLLORA_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOLLORA_SANITIZE builds with clang: configure a fresh build folder with it")
  endif()
  # Clang 14 cannot emit the function-type check for inline functions kept in their own sections
  # ("Cannot represent a difference across sections"); every other check of UBSan stays.
  # Unoptimized, line tables only: the checks' reports need no more, and it compiles in half the
  # time of -O1, far more than the tests lose in running slower.
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O0 -gline-tables-only)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()
