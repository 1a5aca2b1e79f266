#pragma once
// The page of books not started yet: the day the books start (the 1st of the books' month, or a
// day picked between the earliest start and today), the cash and the bank of that morning, and
// how often GST is filed, sent once as the start. Without the setup right only the note that the
// owner starts them.

#include "core/net/action_key.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/pickers/day_picker.h"
#include "features/accounts/accounts_screens.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class BusyCreateButton;
class FieldBox;
class FilingChoice;
class PaintedControl;
class Router;
class SetupInput;
class TextBlock;

// What a press of "Start the books" finds in the money fields: the cash must read as an amount;
// an empty bank is 0, a bank typed but unreadable is a fault too. Amounts in paise.
struct StartCheck {
    std::optional<qint64> cash;
    std::optional<qint64> bank;

    bool sendable() const { return cash && bank; }
};
StartCheck checkStart(const QString &cashText, const QString &bankText);
// The owner's capital the two fields put in, in paise: an empty or unreadable amount counts 0.
qint64 capitalPaise(const QString &cashText, const QString &bankText);
// The picker of the first day: from the earliest start to the books' today, opening on `from`.
DayPickAsk startDayAsk(const AccBooks &books, const QDate &from);

class StartBooksPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 640;
    static constexpr int sideBySideFrom = 460;
    static constexpr int moneyGap = 14;
    static constexpr qreal artWidth = 130;

    StartBooksPage(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms,
        QWidget *parent = nullptr);

    // Books read again while the page stands (a live tick): the typed values stay.
    void setBooks(const AccBooks &next);
    QDate from() const { return first; }
    bool isBusy() const { return busy; }

protected:
    bool event(QEvent *event) override;

private:
    void build();
    QWidget *form(const Ctx &ctx);
    void follow();
    void showFaults(const StartCheck &check);
    QCoro::Task<> pick();
    QCoro::Task<> start();

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    QDate first;
    QString filing = QStringLiteral("monthly");
    QString cashText;
    QString bankText;
    bool cashFault = false;
    bool bankFault = false;
    bool busy = false;
    std::optional<Language> builtIn;
    ActionKey starting;
    QWidget *body;
    PaintedControl *dayButton = nullptr;
    FieldBox *cashBox = nullptr;
    FieldBox *bankBox = nullptr;
    SetupInput *cash = nullptr;
    SetupInput *bank = nullptr;
    TextBlock *capital = nullptr;
    FilingChoice *filingChoice = nullptr;
    BusyCreateButton *go = nullptr;
};
