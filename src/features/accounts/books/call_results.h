#pragma once
// The small answers of three accounts calls: a join's preview, whether a ledger can move to
// another group, and what sorting "Something else" expenses did.

#include <QJsonObject>
#include <QString>

#include <optional>

struct JoinPreview {
    // The joining ledger's balance that moves, above 0 owed to the hotel.
    double moves = 0;
    // The balance of the ledger joined into, now.
    double intoNow = 0;
    // The number the join's Journal will take.
    QString nextJournal;
    // Why the join cannot be made; none when it can.
    std::optional<QString> error;

    static JoinPreview fromJson(const QJsonObject &json);

    bool operator==(const JoinPreview &) const = default;
};

struct LedgerUse {
    bool canMove = false;
    qint64 entries = 0;

    static LedgerUse fromJson(const QJsonObject &json);

    bool operator==(const LedgerUse &) const = default;
};

struct SortedSomethingElse {
    double amount = 0;
    qint64 count = 0;
    // The head they went under; empty when the answer names none.
    QString headId;
    bool tile = false;

    static SortedSomethingElse fromJson(const QJsonObject &json);

    bool operator==(const SortedSomethingElse &) const = default;
};
