# One entry of the books: its rules, its page and drawer body, cancelling it, its photo and its
# history, on the fake service.
tollora_test(tst_entry_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_entry_view.cpp LIBS tollora_entry tollora_accounts_routes)
# The entry dialog, its ledger field and the expense dialog on the fake service.
tollora_test(tst_entry_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_entry_dialogs.cpp LIBS tollora_entry tollora_accounts_routes)
# The New entry panel, its chooser and the everyday entries on the fake service.
tollora_test(tst_plain_entries SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_plain_entries.cpp LIBS tollora_entry tollora_accounts_routes)
