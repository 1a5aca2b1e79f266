tollora_test(tst_formatting SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_formatting.cpp)
# A zone away from UTC, so local times are really converted.
set_property(TEST tst_formatting APPEND PROPERTY ENVIRONMENT TZ=Asia/Kolkata)
tollora_test(tst_localizations SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_localizations.cpp)
tollora_test(tst_colors SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_colors.cpp)
tollora_test(tst_motion SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_motion.cpp)
