tollora_test(tst_acc_kit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_acc_kit.cpp LIBS tollora_sample_acc_table)
