#pragma once
// The small views the bill screens share: the GST and state chips of a bill, the payment-mode
// chips, the heading, lock note and warning note of bill panels, one line and the totals box of
// the bill maker, and a labelled figure. Each is built once from its inputs, in the language of
// the context it is given.

#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/tone.h"
#include "mode_chips.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;
class Tag;
struct Bill;
struct Ctx;

// "GST bill" in blue, else "Bill without GST" muted.
Tag *kindChip(const Ctx &ctx, bool gst);
// The words and tone of a bill's state: cancelled, else to give back, else due, else paid.
struct BillChipWords {
    QString text;
    Tone tone;
};
BillChipWords billChipWords(const Ctx &ctx, bool cancelled, double due, double giveBack);
Tag *billChip(const Ctx &ctx, bool cancelled, double due, double giveBack);

// A small blue icon tile, the title in bold and, when given, a small loader after it.
class BillHead final : public QWidget {
public:
    BillHead(const QString &icon, const QString &title, bool loading = false, QWidget *parent = nullptr);
};

// A small muted icon and text: what a user may not do, or till when a bill may change.
class LockNote final : public QWidget {
public:
    LockNote(const QString &text, const QString &icon = QStringLiteral("lock_outline"), QWidget *parent = nullptr);
};

// A rounded accent box with its icon and text.
class WarnNote final : public QWidget {
public:
    WarnNote(const QString &text, const QString &icon, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

struct BillLineOptions {
    QString title;
    QString sub;
    QString note;
    QString amount;
    bool locked = false;
    // A seasonal row: a yellow wash from the left.
    bool season = false;
    bool strong = false;
    bool ruleAbove = false;
    // Shown before the amount (a rate input, a remove button).
    QWidget *control = nullptr;
    QColor TolloraColors::*background = nullptr;
};

class BillLine final : public QWidget {
public:
    explicit BillLine(BillLineOptions options, QWidget *parent = nullptr);

    const BillLineOptions &options() const { return shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BillLineOptions shown;
};

// The totals of a bill (a preview as a rule), one line each, in a rounded box.
class BillTotals final : public QWidget {
public:
    BillTotals(const Ctx &ctx, const Bill &bill, QWidget *parent = nullptr);

    QList<BillLine *> lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The lines are clipped to the rounded corners.
    void resizeEvent(QResizeEvent *event) override;
};

// A small muted label over a large bold value.
class Figure final : public QWidget {
public:
    Figure(const QString &label, const QString &value, QColor TolloraColors::*color = nullptr, QWidget *parent = nullptr);
};
