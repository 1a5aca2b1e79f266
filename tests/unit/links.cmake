tollora_test(tst_share_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_share_records.cpp)
# A zone away from UTC, so times with a zone are really converted.
set_property(TEST tst_share_records APPEND PROPERTY ENVIRONMENT TZ=Asia/Kolkata)
