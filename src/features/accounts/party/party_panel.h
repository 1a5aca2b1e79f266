#pragma once
// What the party panels share: the frame they are made in, the search of a name or number (the
// service's ledgers for it; an answer for an older text no longer counts) and the close after a
// write.

#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "core/widgets/desk/desk_frame.h"
#include "features/accounts/books/books.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

struct Ctx;
class KeptControls;
class QVBoxLayout;
class SetupInput;

// A party panel: its desk frame, whose scrolling body column it lays out again on the next turn
// after a change, keeping its controls. The panel lives as long as its frame.
class PartyDialog : public QObject {
public:
    ~PartyDialog() override;

    // The frame drawn whole, for the desk panel to show.
    std::unique_ptr<QWidget> takeFrame();

protected:
    PartyDialog(ProviderContainer &container, QWidget *opener);

    // The frame of `options` (its title, subtitle, help, foot and submit) around the body column.
    void makeFrame(DeskFrameOptions options);
    const Ctx &ctx() const;
    void requestDraw() { draw.ask(); }
    virtual void drawNow() = 0;

    ProviderContainer &container;
    QPointer<QWidget> opener;
    QPointer<QWidget> anchor;
    std::unique_ptr<DeskFrame> owned;
    QPointer<DeskFrame> frame;
    QVBoxLayout *bodyColumn = nullptr;
    std::unique_ptr<KeptControls> keep;

private:
    NextTurn draw { this, [this] { drawNow(); } };
};

class PartySearch {
public:
    // `onChange` asks the owner's redraw; answers come while `owner` lives.
    PartySearch(ProviderContainer &container, QObject *owner, std::function<void()> onChange);

    // The input kept under `key`; typing in it asks the service once the text has two letters.
    SetupInput *input(KeptControls &keep, const Ctx &ctx, const QString &key, bool autofocus = false);
    QString text() const;

    // Under an input of two letters or more: a spinner (`prefix`-searching) until the answer
    // comes, then the rows `rowOf` makes of the pickable ledgers (all but `except`) in one box, or
    // the words that none was found (`prefix`-no-match).
    QList<QWidget *> answer(const Ctx &ctx, const QString &prefix, const std::optional<QString> &except,
        const std::function<QWidget *(const AccLedger &)> &rowOf) const;

private:
    void follow();

    ProviderContainer &container;
    QObject *owner;
    std::function<void()> onChange;
    QPointer<SetupInput> typed;
    QString asked;
    AsyncValue<QList<AccLedger>> found = AsyncValue<QList<AccLedger>>::loading();
    Subscription watch;
};

// After a write: the books are read again, the panel closes and `toast` shows on `anchor`, the
// root it covered, while that still stands.
void closeAfterWrite(ProviderContainer &container, QWidget *frame, const QPointer<QWidget> &anchor, const QString &toast);
