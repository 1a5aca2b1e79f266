#pragma once
// The party side of the books, as the statement, a booking's account and the sorting of
// "Something else" share it: the words of a party's balance and of the user, the key that tells
// two party names apart, the tinted lines of the party panels, the preview of the entry a change
// will make, and the panels that join two ledgers of one party, undo a join and keep look-alikes
// apart. Each write is sent once per press; a panel cannot close while it runs.

#include "features/accounts/books/parties.h"
#include "features/accounts/books/statement.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

struct Ctx;
class ProviderContainer;
class BusyButton;
class TextBlock;

// "owes ₹1,500" above 0, "paid ahead ₹800" below, "owes nothing" at 0.
QString owesWords(const Ctx &ctx, double amount);
// The signed-in user's name; empty when nobody is signed in.
QString partyMe(ProviderContainer &container);
// The name in lower case, cut at every run of what is neither a letter (with its marks) nor a
// digit of any script, the firm words (pvt, private, ltd, limited, llp, the, co, company)
// dropped, the rest run together: "The Blue Hills Pvt. Ltd." and "blue-hills" give "bluehills".
QString nameKey(const QString &name);
// "Journal " and the number the next journal takes, read as a whole number (0 when it is not
// one), in the locale's digits.
QString journalWords(const Ctx &ctx, const QString &nextJournal);

// A ledger the user can pick: a look-alike (with why it looks alike) or a search answer (none).
struct PartyCandidate {
    double balance = 0;
    QString id;
    QString mobile;
    QString name;
    std::optional<QString> why;

    static PartyCandidate of(const LookAlike &alike);
    static PartyCandidate of(const AccLedger &ledger);

    bool operator==(const PartyCandidate &) const = default;
};

// The service's guest or tour-operator ledgers a search may offer: made by the service, under
// "sundry_debtors", not joined into another, not removed, and not `except`.
bool partyPickable(const AccLedger &ledger, const std::optional<QString> &except);

// A fixed gap of `height` between the parts of a party panel.
QWidget *partyGap(int height);
// A muted paragraph under `key`.
QWidget *partyQuiet(const QString &text, const QString &key = {});

// The look of one tinted line of the party panels.
struct PartyLineLook;

// A rounded line of text on a tint: the note of the party panels.
class PartyLine : public QWidget {
public:
    QString text() const;
    void setText(const QString &text);

protected:
    PartyLine(const PartyLineLook &look, const QString &text, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    const PartyLineLook &look;
    TextBlock *words;
};

// Blue tint with the information icon.
class InfoLine final : public PartyLine {
public:
    explicit InfoLine(const QString &text, QWidget *parent = nullptr);
};
// Accent tint with an accent border, no icon.
class WarnLine final : public PartyLine {
public:
    explicit WarnLine(const QString &text, QWidget *parent = nullptr);
};
// Red tint with the error icon, the text in the danger colour.
class ErrorLine final : public PartyLine {
public:
    explicit ErrorLine(const QString &text, QWidget *parent = nullptr);
};
// "History: " and the sentence the books will record, on the input fill with a primary bar; the
// word follows the language of the window it stands in.
class HistoryPreview final : public PartyLine {
public:
    explicit HistoryPreview(const QString &sentence, QWidget *parent = nullptr);

    const QString &sentence() const { return said; }
    void setSentence(const QString &sentence);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void word();

    QString said;
};

// One line of the entry a change will make.
struct EntryWillLine {
    bool debit = true;
    QString ledger;
    double amount = 0;

    bool operator==(const EntryWillLine &) const = default;
};

struct EntryWillParts {
    // None for "The entry it will make".
    std::optional<QString> title;
    QString subtitle;
    QList<EntryWillLine> lines;
    QString note;
};

// The entry a change will make: Dr and Cr lines with their amounts (in two columns from 440
// wide, else after the text), "Debit and credit are equal" and the note.
class EntryWill final : public QWidget {
public:
    static constexpr int twoColumnsFrom = 440;
    static constexpr int amountColumn = 100;

    explicit EntryWill(EntryWillParts parts, QWidget *parent = nullptr);

    const EntryWillParts &parts() const { return shown; }
    // The amount as the view shows it: absolute, two decimals, Indian grouping, Bengali digits
    // in Bengali.
    static QString amountText(const Ctx &ctx, double amount);
    // The total of the debit lines and of the credit lines, in paise.
    qint64 debitPaise() const;
    qint64 creditPaise() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    EntryWillParts shown;
};

// The card a statement shows for a ledger that looks like the same party: "Join here" opens the
// join on its confirm step, "Not the same" keeps the two apart for good.
class LookAlikeCard final : public QWidget {
public:
    LookAlikeCard(ProviderContainer &container, AccLedger ledger, AccStatement statement, LookAlike alike,
        QWidget *parent = nullptr);

    bool isBusy() const { return busy; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> apart();

    ProviderContainer &container;
    AccLedger ledger;
    AccStatement statement;
    LookAlike alike;
    BusyButton *joinButton;
    BusyButton *apartButton;
    bool busy = false;
};

// The two-step panel that joins another party ledger into `ledger` (the one that stays), as
// `statement` shows it. With `pick` it opens on the confirm step; Back returns to the pick step
// except for a look-alike of the statement. Completes when the panel closes.
QCoro::Task<> openJoinLedger(ProviderContainer &container, QWidget *context, const AccLedger &ledger,
    const AccStatement &statement, std::optional<PartyCandidate> pick = std::nullopt);
// The panel that undoes the join of `joined` into `ledger`. Completes when it closes.
QCoro::Task<> confirmUnjoin(
    ProviderContainer &container, QWidget *context, const AccLedger &ledger, const JoinedLedger &joined);
