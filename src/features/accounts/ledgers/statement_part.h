#pragma once
// What one line of a ledger's statement is, as the statement, its printed form and the cash and
// bank book say it: a first line seen from the ledger whose statement it is, and a second line
// with the reference or the narration. A pure function of its inputs.

#include "core/whatsapp/mobile_number.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/books/statement.h"

#include <QString>

#include <optional>

struct Ctx;

// `statement` is given by the statement and its printed forms (its joined ledgers count as the
// ledger's own), left out by the cash and bank rows.
Particulars statementPart(const Ctx &ctx, const AccBooks &books, const Voucher &voucher, const QString &ledgerId,
    const std::optional<AccStatement> &statement = std::nullopt);
// The same without copying the statement: a screen of thousands of lines words each of them.
Particulars statementPart(const Ctx &ctx, const AccBooks &books, const Voucher &voucher, const QString &ledgerId,
    const AccStatement *statement);
