#pragma once
// The pieces the entry view is made of: the type chip, the note block, a label and value row,
// the lock line and the table of an entry's debit and credit lines with its balance check.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tone.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/voucher.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class Tag;

// The voucher type's word in its tone: orange for a reversal; blue a sale, green a receipt,
// orange a payment, muted any other type.
Tone vTypeTone(const QString &type, bool reversal);
Tag *vTypeChip(const Ctx &ctx, const QString &type, bool reversal);

// A tinted block (blue or orange) with an icon, or the initials of a person, a title, an
// optional second line and its buttons.
struct EntryNoteParts {
    // A glyph name; empty when `person` is given.
    QString icon;
    QString person;
    QString title;
    QString second;
    QList<QWidget *> actions;
    Tone tone = Tone::Blue;
};

class EntryNote final : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 12;
    static constexpr qreal iconSize = 20;

    explicit EntryNote(EntryNoteParts parts, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Tone tone;
};

// "What for" and its value.
QWidget *entryKv(const QString &label, const QString &value);

// A lock and why the entry cannot be changed, muted.
class LockLine final : public QWidget {
    Q_OBJECT
public:
    explicit LockLine(const QString &text, QWidget *parent = nullptr);
};

// One line of an entry: its ledger and group, and the debit or credit; a tap opens the ledger.
class LineRow final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr int amountWidth = 110;
    static constexpr int rowPadding = 12;

    LineRow(const QString &ledger, const QString &group, double debit, double credit, std::function<void()> onTap,
        QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString ledger;
    QString group;
    double debit;
    double credit;
};

// The bordered table of the lines in their order, the ledger names in the context's language,
// and the total row that says whether debit and credit are equal (summed in paise).
class LinesTable final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal radius = 12;

    // `openLedger` gets the line's ledger id.
    LinesTable(const Ctx &ctx, const AccBooks &books, const QList<VLine> &lines,
        std::function<void(const QString &)> openLedger, QWidget *parent = nullptr);

    bool balanced() const { return even; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool even = true;
};

// Whether the lines' debits and credits, in paise, are equal.
bool linesBalance(const QList<VLine> &lines);
