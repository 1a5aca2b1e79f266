#pragma once
// Every accounts route of the fake service, answered with the small books of accounts_json.h,
// each write refused with 403 without its right (as the service's rights go) and answered once
// per Idempotency-Key by the fake service itself.
//
//     serveAccounts(desk.service);
//     desk.service.grant(accountsRights());

#include <QJsonObject>
#include <QStringList>

class FakeService;

// The accounts rights: "accounts.view", "accounts.expense", "accounts.entry", "accounts.change"
// and "accounts.setup".
QStringList accountsRights();
// The bytes of the receipt photo "ph1"; every other photo is not found.
QByteArray receiptPhotoBytes();
// A guest with nothing due whom the books do not list: the ledger search finds it.
QJsonObject settledGuestJson();
// Writes of ledgers need "accounts.entry"; the ledger search answers by name, Bengali name and
// mobile over the books' ledgers and the settled guest.
void serveAccounts(FakeService &service);
