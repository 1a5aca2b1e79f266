tollora_test(tst_fitted_paper SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fitted_paper.cpp)
