# The ledgers section and the ledger dialog on the fake service's small books.
tollora_test(tst_ledgers_tab SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ledgers_tab.cpp LIBS tollora_entry tollora_accounts_routes)
tollora_test(tst_demo_ledgers SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_ledgers.cpp LIBS tollora_feature_views DEPENDS demo-service)
tollora_test(tst_party_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_party_panels.cpp LIBS tollora_feature_views tollora_accounts_routes)
tollora_test(tst_demo_party SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_demo_party.cpp LIBS tollora_feature_views DEPENDS demo-service)
# A ledger's statement and the opening balances on the fake service's small books.
tollora_test(tst_statement_tab SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_statement_tab.cpp
  LIBS tollora_feature_views tollora_accounts_routes)
tollora_test(tst_opening_tab SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_opening_tab.cpp
  LIBS tollora_feature_views tollora_accounts_routes)
