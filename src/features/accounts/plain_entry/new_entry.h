#pragma once
// The "New entry" panel, the one door to every kind of writing into the books: a chooser of what
// the user's rights allow (the desk expense, the everyday entries, a sales bill, the accountant's
// four entry types on F4–F7), which turns into an everyday entry's form in place; every other
// choice closes the panel and opens its own dialog from what the panel covered.

#include "features/accounts/accounts_screens.h"
#include "features/accounts/plain_entry/plain_kinds.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ProviderContainer;

// A panel 760 wide, a tall sheet on phones; on the kind's form when the user may make entries,
// else on the chooser. Done when it closes.
QCoro::Task<> openNewEntry(
    ProviderContainer &container, QWidget *context, AccPerms perms, std::optional<PlainKind> kind = std::nullopt);

// What the chooser's choices do: an everyday entry, an accountant's entry of a type ("receipt",
// "payment", "contra", "journal"), an expense, a bill.
struct EntryChoices {
    std::function<void(PlainKind kind)> plain;
    std::function<void(const QString &type)> tally;
    std::function<void()> expense;
    std::function<void()> sales;
};

// The tiles the rights allow under "Everyday", in 3 columns from 640 wide, else 2; with the
// entry right the accountant's four types, also on F4–F7 while it holds the keyboard.
class EntryChooser final : public QWidget {
public:
    static constexpr int threeFrom = 640;
    static constexpr int gap = 10;

    EntryChooser(AccPerms perms, EntryChoices choices, QWidget *parent = nullptr);

    static int columnsAt(int width) { return width >= threeFrom ? 3 : 2; }
    static int tileWidth(int width)
    {
        const int columns = columnsAt(width);
        return (width - gap * (columns - 1)) / columns;
    }
    // The tiles in their order, for the keyboard's first stop.
    QList<QWidget *> tiles() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int arrange(int width, bool place) const;
    // The heads in the language of where the chooser stands.
    void wordHeads();

    AccPerms perms;
    EntryChoices choices;
    QWidget *everyday;
    QList<QWidget *> tileList;
    QWidget *accountant = nullptr;
    QWidget *chipRow = nullptr;
};
