#pragma once
// The ledger dialog: adds a ledger by asking what it is in seven plain kinds (the full list of
// groups one tap away), or changes one's name, mobile, GSTIN and, while it has no entry, group.
// Its functions are declared with what other features call (accounts_screens.h).
