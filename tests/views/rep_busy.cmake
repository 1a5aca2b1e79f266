# The reports' wait card over a window.
tollora_test(tst_rep_busy SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rep_busy.cpp LIBS tollora_feature_views)
